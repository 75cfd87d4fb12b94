#pragma once

#include "toolkit/Control.h"

// One line of text on the parent's colour. The label sizes itself to its
// text and font; its left edge stays where it is. A screen reader reads the
// text as the label's name.
class Label : public Control {
public:
    explicit Label(QWidget* parent);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitToText();

    QString caption_;
};
