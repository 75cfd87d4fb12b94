#include "toolkit/ScrollBar.h"

#include "toolkit/FocusMark.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyleOptionSlider>

#include <algorithm>

ScrollBar::ScrollBar(QWidget* parent, int minimum, int maximum)
    : QScrollBar(Qt::Horizontal, parent)
{
    setRange(minimum, maximum);
    setSingleStep(1);
    setPageStep(1);
    setValue(0);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::PreventContextMenu);
    handled_ = value();
    connect(this, &QScrollBar::valueChanged, this, &ScrollBar::walkTo);
}

void ScrollBar::setPosition(int position)
{
    if (std::clamp(position, minimum(), maximum()) == value())
        return;
    setEnabled(true);
    setValue(position);
}

// Qt has already stored the position reached; step back to the last one
// handled and store each position on the way again, running the handler at
// each. The stores made here come back through valueChanged and are ignored.
void ScrollBar::walkTo(int reached)
{
    if (walking_)
        return;
    const QScopedValueRollback<bool> walking(walking_, true);
    const int step = reached > handled_ ? 1 : -1;
    while (handled_ != reached) {
        handled_ += step;
        setValue(handled_);
        if (onChange)
            onChange();
    }
}

void ScrollBar::keyPressEvent(QKeyEvent* event)
{
    struct KeyAction {
        int key;
        SliderAction action;
    };
    static constexpr KeyAction keyActions[] = {
        {Qt::Key_Left, SliderSingleStepSub},   {Qt::Key_Up, SliderSingleStepSub},
        {Qt::Key_Right, SliderSingleStepAdd},  {Qt::Key_Down, SliderSingleStepAdd},
        {Qt::Key_PageUp, SliderPageStepSub},   {Qt::Key_PageDown, SliderPageStepAdd},
        {Qt::Key_Home, SliderToMinimum},       {Qt::Key_End, SliderToMaximum},
    };
    for (const KeyAction& entry : keyActions) {
        if (event->key() == entry.key) {
            triggerAction(entry.action);
            event->accept();
            return;
        }
    }
    QScrollBar::keyPressEvent(event);
}

void ScrollBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect trough = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, this);
    QPainter painter(this);
    drawFocusMark(painter, trough.adjusted(1, 2, -1, -2), palette().color(QPalette::WindowText));
}
