// Built as a plugin linked into the test program, where Qt finds it as it
// finds its own bridges.
#define QT_STATICPLUGIN

#include "support/accessible_events.h"

#include <QAccessibleBridgePlugin>
#include <QtPlugin>

namespace hw::test {

QList<AccessibleEvent>& accessibleEvents()
{
    static QList<AccessibleEvent> events;
    return events;
}

namespace {

class EventKeepingBridge : public QAccessibleBridge {
public:
    void setRootObject(QAccessibleInterface*) override {}
    void notifyAccessibilityUpdate(QAccessibleEvent* event) override
    {
        accessibleEvents().append({event->object(), event->type()});
    }
};

} // namespace

} // namespace hw::test

class EventKeepingBridgePlugin : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "accessible_events.json")
public:
    QAccessibleBridge* create(const QString&) override { return new hw::test::EventKeepingBridge; }
};

Q_IMPORT_PLUGIN(EventKeepingBridgePlugin)

#include "accessible_events.moc"
