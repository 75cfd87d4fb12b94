#pragma once

#include <QAccessible>
#include <QList>
#include <QObject>

// Switches Qt's accessibility on, as a connected screen reader does, and
// records every event Qt would send to it, while the recorder lives.
class AccessibilityEvents {
public:
    AccessibilityEvents();
    ~AccessibilityEvents();

    struct Event {
        QAccessible::Event type;
        QObject* object;
    };

    // How many events of this type were sent for the object since the last clear.
    int count(QAccessible::Event type, const QObject* object) const;
    void clear() { events_.clear(); }

private:
    static void record(QAccessibleEvent* event);

    QList<Event> events_;
};
