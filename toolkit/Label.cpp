/*
 * Keeps a widget exactly as large as its one line of text: a new caption or font measures the text
 * again and resizes, and painting fills that rectangle before drawing.
 */
#include "toolkit/Label.h"

#include "toolkit/OneEvent.h"

#include <QEvent>
#include <QPainter>

Label::Label(QWidget* parent)
    : Control(parent)
{
}

void Label::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    // The lambda reads caption_ when it runs, so one held through a walk sets the latest text.
    OneEvent::apply(this, OneEvent::What::Name, [this] {
        if (accessibleName() != caption_)
            setAccessibleName(caption_);
    });
    fitToText();
    update();
}

void Label::fitToText()
{
    const QFontMetrics metrics(font());
    resize(metrics.horizontalAdvance(caption_), metrics.height());
}

void Label::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        fitToText();
    Control::changeEvent(event);
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), parentColor());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(0, QFontMetrics(font()).ascent(), caption_);
}
