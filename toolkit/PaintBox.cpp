#include "toolkit/PaintBox.h"

#include <QPainter>

PaintBox::PaintBox(QWidget* parent)
    : Control(parent)
{
}

void PaintBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    canvas_.begin(&painter, parentColor());
    if (onPaint)
        onPaint(canvas_);
    canvas_.end();
}
