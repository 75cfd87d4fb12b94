#pragma once

#include <QWidget>

// A child window filled with its colour, optionally with a raised bevel along
// its outer edge. It lies above every picture and label of its parent.
class Panel : public QWidget {
public:
    Panel(QWidget* parent, const QColor& color, int bevelWidth);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int bevelWidth_;
};
