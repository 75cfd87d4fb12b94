#pragma once

#include "toolkit/Canvas.h"
#include "toolkit/Control.h"

#include <QImage>
#include <QRect>

#include <functional>
#include <vector>

// A drawing surface without a background of its own: its paint handler draws
// over whatever the parent shows beneath it.
//
// The handler runs on every repaint and whenever the system asks for the box
// to be drawn. What it drew is kept: where a moving picture beside the box
// uncovered part of it, and nothing else asked for a repaint since, the box
// draws that part again from what the handler drew last.
class PaintBox : public Control {
public:
    explicit PaintBox(QWidget* parent);

    std::function<void(Canvas&)> onPaint;

    // Draws at once, before returning: the parent's pending changes, the
    // background and pictures beneath, then the paint handler. Does nothing
    // while the window is not shown. While a scroll bar walks a jump, draws
    // once, when the walk ends (OneEvent).
    void repaintNow();

    // An area of the parent that a picture marked for repainting by moving,
    // showing or hiding.
    void uncovered(const QRect& area);
    // The same for a band that pictures are about to move in: the areas they
    // then leave and enter inside it add nothing.
    void uncoveredBand(const QRect& band);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void runHandler(QPainter& painter);
    bool onlyUncovered(const QRegion& region) const;

    Canvas canvas_;
    QImage drawing_;
    bool drawingValid_ = false;
    int handlerRuns_ = 0;
    // The areas uncovered since the last paint, in this box's coordinates.
    std::vector<QRect> uncovered_;
    // The bands among them.
    std::vector<QRect> bands_;
};
