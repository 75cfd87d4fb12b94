/*
 * Keeps the fill colour in the widget's palette and reads it back at each paint, then draws the
 * bevel over the fill as one-pixel rings from the edge inwards.
 */
#include "toolkit/Panel.h"

#include <QPainter>

Panel::Panel(QWidget* parent, const QColor& color, int bevelWidth)
    : QWidget(parent)
    , bevelWidth_(bevelWidth)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Window, color);
    setPalette(colors);
    setFocusPolicy(Qt::NoFocus);
    // It paints every pixel of its rectangle: Qt paints nothing beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Has to cover the whole rectangle: with WA_OpaquePaintEvent set, Qt clears nothing
    // beforehand.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const QColor highlight = palette().color(QPalette::Light);
    const QColor shadow = palette().color(QPalette::Dark);
    const int right = width() - 1;
    const int bottom = height() - 1;
    // A width of 0 draws no bevel.
    for (int i = 0; i < bevelWidth_; ++i) {
        painter.setPen(shadow);
        painter.drawLine(i, bottom - i, right - i, bottom - i);
        painter.drawLine(right - i, i, right - i, bottom - i);
        painter.setPen(highlight);
        // Stops one pixel short, so both shared corners stay in shadow: 10 pixels wide, ring 0
        // lights x 0 to 8.
        painter.drawLine(i, i, right - i - 1, i);
        painter.drawLine(i, i, i, bottom - i - 1);
    }
}
