/*
 * Routes Qt's accessibility updates into a list while a recorder object lives. The constructor
 * installs the handler and then switches accessibility on; from then on each update reaches the
 * static record function, which finds the live object through a file-level pointer. The destructor
 * undoes these steps in reverse.
 */
#include "tests/support/AccessibilityEvents.h"

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>

namespace {

// Qt's update handler is a plain function pointer and carries no object, so record needs this. It
// holds one recorder, hence only one may live at a time.
AccessibilityEvents* recorder = nullptr;

// The offscreen platform has no screen reader to switch accessibility on;
// this does what the platform does when one connects.
void setPlatformAccessibilityActive(bool active)
{
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(active);
}

} // namespace

AccessibilityEvents::AccessibilityEvents()
{
    // Set before the handler is installed, because record uses the pointer without a check.
    recorder = this;
    QAccessible::installUpdateHandler(record);
    setPlatformAccessibilityActive(true);
}

AccessibilityEvents::~AccessibilityEvents()
{
    setPlatformAccessibilityActive(false);
    QAccessible::installUpdateHandler(nullptr);
    recorder = nullptr;
}

int AccessibilityEvents::count(QAccessible::Event type, const QObject* object) const
{
    return static_cast<int>(std::count_if(events_.begin(), events_.end(), [&](const Event& event) {
        return event.type == type && event.object == object;
    }));
}

void AccessibilityEvents::record(QAccessibleEvent* event)
{
    // The text is read now, since the widget may have changed again by the time a test looks. It
    // stays empty for other event types and for objects without an accessible interface.
    QString text;
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(event->object())) {
        switch (event->type()) {
        case QAccessible::ValueChanged:
            text = accessible->text(QAccessible::Value);
            break;
        case QAccessible::NameChanged:
            text = accessible->text(QAccessible::Name);
            break;
        case QAccessible::DescriptionChanged:
            text = accessible->text(QAccessible::Description);
            break;
        default:
            break;
        }
    }
    recorder->events_.append({event->type(), event->object(), text});
}
