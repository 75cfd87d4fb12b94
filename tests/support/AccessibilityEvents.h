#pragma once

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QString>

#include <ostream>

// Switches Qt's accessibility on, as a connected screen reader does, and
// records every event Qt would send to it, while the recorder lives.
class AccessibilityEvents {
public:
    AccessibilityEvents();
    ~AccessibilityEvents();

    struct Event {
        QAccessible::Event type;
        QObject* object;
        // What a screen reader reads of the change as the event is sent: the
        // value's text, the name or the description.
        QString text;
        friend bool operator==(const Event&, const Event&) = default;
        friend void PrintTo(const Event& event, std::ostream* out)
        {
            *out << "event " << int(event.type) << " of " << event.object << ": " << event.text.toStdString();
        }
    };

    // How many events of this type were sent for the object since the last clear.
    int count(QAccessible::Event type, const QObject* object) const;
    // Every event since the last clear, in the order sent.
    const QList<Event>& all() const { return events_; }
    void clear() { events_.clear(); }

private:
    static void record(QAccessibleEvent* event);

    QList<Event> events_;
};
