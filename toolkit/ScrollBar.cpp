#include "toolkit/ScrollBar.h"

#include <QKeyEvent>

#include <algorithm>

ScrollBar::ScrollBar(QWidget* parent, int minimum, int maximum)
    : QScrollBar(Qt::Horizontal, parent)
{
    setRange(minimum, maximum);
    setSingleStep(1);
    setPageStep(1);
    setValue(0);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QScrollBar::valueChanged, this, [this] {
        if (!assigning_ && onChange)
            onChange();
    });
}

void ScrollBar::setPosition(int position)
{
    position = std::clamp(position, minimum(), maximum());
    if (position == value())
        return;
    assigning_ = true;
    setValue(position);
    assigning_ = false;
    setEnabled(true);
    if (onChange)
        onChange();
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
