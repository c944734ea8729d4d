#pragma once

// What a screen reader's bridge is told. Qt hands every accessibility event
// to the bridges it has loaded, whether a screen reader listens or not; the
// offscreen platform loads none of its own, so a test that links
// support/accessible_events.cpp gets this one, which keeps the events.

#include <QAccessible>
#include <QList>
#include <QPointer>

namespace hw::test {

struct AccessibleEvent {
    QPointer<QObject> object;
    QAccessible::Event type;
};

// Every event since the last clear, oldest first.
QList<AccessibleEvent>& accessibleEvents();

// How many events of `type` were sent for `object` since the last clear.
inline qsizetype eventsFor(const QObject* object, QAccessible::Event type)
{
    qsizetype count = 0;
    for (const AccessibleEvent& event : accessibleEvents())
        count += event.object == object && event.type == type;
    return count;
}

} // namespace hw::test
