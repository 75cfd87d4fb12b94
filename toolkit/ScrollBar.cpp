#include "toolkit/ScrollBar.h"

#include "toolkit/OneEvent.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>

ScrollBar::ScrollBar(QWidget* parent, int minimum, int maximum)
    : QScrollBar(Qt::Horizontal, parent)
{
    setRange(minimum, maximum);
    setSingleStep(1);
    setPageStep(1);
    setValue(0);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    handled_ = value();
    // Every move of the user's (keys, mouse, wheel) is an action: Qt has
    // placed the thumb but not yet stored the value, which it stores, and
    // announces, once the walk has returned.
    connect(this, &QAbstractSlider::actionTriggered, this, [this] { walkTo(sliderPosition()); });
    // A value stored by other means is walked after it.
    connect(this, &QAbstractSlider::valueChanged, this, &ScrollBar::walkTo);
}

void ScrollBar::setPosition(int position)
{
    if (std::clamp(position, minimum(), maximum()) == handled_)
        return;
    setEnabled(true);
    moveTo(position);
}

void ScrollBar::moveTo(int position)
{
    if (!isEnabled())
        return;
    // With tracking on, this is the action of a drag to the position.
    setSliderPosition(position);
}

int ScrollBar::positionOf(double value) const
{
    return static_cast<int>(std::lround(value * positionsPerUnit));
}

QString ScrollBar::valueText() const
{
    return speak ? speak(handled_) : QString::number(handled_);
}

// Passes each position from the last one handled to the one reached, with
// the thumb at each (inside an action Qt does not act on the thumb moves),
// running the handler at each. The steps are one event for the user.
void ScrollBar::walkTo(int reached)
{
    if (walking_ || reached == handled_)
        return;
    const QScopedValueRollback<bool> walking(walking_, true);
    const OneEvent oneEvent;
    const bool inAction = sliderPosition() != value();
    const int step = reached > handled_ ? 1 : -1;
    while (handled_ != reached) {
        handled_ += step;
        if (inAction)
            setSliderPosition(handled_);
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
