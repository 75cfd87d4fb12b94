#include "toolkit/Control.h"

Control::Control(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    for (QObject* sibling : parent->children()) {
        auto* windowed = qobject_cast<QWidget*>(sibling);
        if (windowed && sibling != this && !dynamic_cast<Control*>(sibling)) {
            stackUnder(windowed);
            break;
        }
    }
}

QColor Control::parentColor() const
{
    return parentWidget()->palette().color(QPalette::Window);
}
