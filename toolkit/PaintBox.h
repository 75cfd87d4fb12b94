#pragma once

#include "toolkit/Canvas.h"
#include "toolkit/Control.h"

#include <functional>

// A drawing surface without a background of its own: its paint handler draws
// over whatever the parent shows beneath it.
class PaintBox : public Control {
public:
    explicit PaintBox(QWidget* parent);

    std::function<void(Canvas&)> onPaint;

    // Draws at once, before returning: the parent's pending changes, the
    // background and pictures beneath, then the paint handler. Does nothing
    // while the window is not shown.
    void repaintNow() { repaint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Canvas canvas_;
};
