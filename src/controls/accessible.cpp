#include "controls/accessible.h"

#include "controls/combo_box.h"
#include "controls/image_box.h"
#include "controls/label.h"
#include "controls/line.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QStringList>

namespace hw {

namespace {

class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(Label* label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const Label*>(widget())->caption();
        return QAccessibleWidget::text(t); // the description is the tool tip
    }
};

// Qt names an editable drop-down box by its text on this platform, so that
// ten colour lists showing "- select a color -" all sound alike. This one
// takes its accessible name, and its text is its value. Its child is the
// edit field; the popup list, built on its first opening, is a window of its
// own and is reached through it.
class ComboBoxAccessible : public QAccessibleWidget {
public:
    explicit ComboBoxAccessible(ComboBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return box()->accessibleName();
        case QAccessible::Value:
            return box()->currentText();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.expandable = true;
        s.expanded = popupShown();
        s.collapsed = !s.expanded;
        return s;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override
    {
        if (actionName != showMenuAction() && actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        if (popupShown())
            box()->hidePopup();
        else
            box()->showPopup();
    }

private:
    ComboBox* box() const { return static_cast<ComboBox*>(widget()); }

    // Asked without building the list when it was never opened.
    bool popupShown() const
    {
        const auto* list = box()->findChild<QAbstractItemView*>();
        return list && list->isVisible();
    }
};

QAccessibleInterface* controlInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String(Label::staticMetaObject.className()))
        return new LabelAccessible(static_cast<Label*>(object));
    if (className == QLatin1String(ComboBox::staticMetaObject.className()))
        return new ComboBoxAccessible(static_cast<ComboBox*>(object));
    // Decoration: a role that says so, and no name.
    if (className == QLatin1String(ImageBox::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    if (className == QLatin1String(Line::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Separator);
    return nullptr;
}

} // namespace

void installAccessibleControls()
{
    QAccessible::installFactory(controlInterface); // a second call changes nothing
}

void nameAfterLabels(QWidget* control, std::initializer_list<const Label*> labels)
{
    QStringList captions;
    for (const Label* label : labels)
        captions << label->caption();
    control->setAccessibleName(captions.join(QStringLiteral(", ")));
}

} // namespace hw
