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

void Control::setVisible(bool visible)
{
    // Qt itself skips only a write after an explicit show or hide: a
    // component that showed with its parent would be shown again, and from
    // Qt 6.8 on repainted. Qt's own show of a parent's children comes here
    // too, before they are visible.
    if (visible && isVisible())
        return;
    QWidget::setVisible(visible);
}
