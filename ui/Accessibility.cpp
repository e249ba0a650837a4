#include "ui/Accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace rechnomat::ui {

namespace {

const TSpokenText* SpokenTextOf(const QObject* object)
{
    return dynamic_cast<const TSpokenText*>(object);
}

// The typed characters' key is a button outside every window, never shown.
bool IsUnseenKey(const QWidget& control)
{
    return control.isWindow() && qobject_cast<const QAbstractButton*>(&control) != nullptr;
}

// One of the window's own controls. Everything is decided at the time of
// asking, as Qt may create the interface while the control is still being
// constructed.
class TAccessibleControl : public QAccessibleWidget {
public:
    explicit TAccessibleControl(QWidget* control) : QAccessibleWidget(control) {}

    // An invalid interface is neither listed nor announced.
    bool isValid() const override { return QAccessibleWidget::isValid() && !IsUnseenKey(*widget()); }

    QAccessible::Role role() const override
    {
        if (SpokenTextOf(object()) != nullptr)
            return QAccessible::StaticText;
        return widget()->isWindow() ? QAccessible::Window : QAccessible::Client;
    }

    QString text(QAccessible::Text kind) const override
    {
        const TSpokenText* spoken = SpokenTextOf(object());
        if (kind == QAccessible::Name && spoken != nullptr)
            return spoken->SpokenText();
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return static_cast<int>(Children().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = Children();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child == nullptr ? -1 : static_cast<int>(Children().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    // The child controls, as Qt lists them (windows are not children), less
    // those whose text is read as part of another's.
    QList<QWidget*> Children() const
    {
        QList<QWidget*> children;
        for (QObject* object : widget()->children()) {
            auto* control = qobject_cast<QWidget*>(object);
            const TSpokenText* spoken = SpokenTextOf(object);
            if (control != nullptr && !control->isWindow() && (spoken == nullptr || spoken->IsSpoken()))
                children.append(control);
        }
        return children;
    }
};

// Our controls derive from Qt's widgets without metadata of their own, so
// Qt asks for them by the name of the nearest Qt class.
QAccessibleInterface* CreateInterface(const QString& className, QObject* object)
{
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* control = static_cast<QWidget*>(object);
    const bool ownControl = className == u"QWidget" && object->metaObject() == &QWidget::staticMetaObject;
    if (ownControl || (className == u"QAbstractButton" && IsUnseenKey(*control)))
        return new TAccessibleControl(control);
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces()
{
    QAccessible::installFactory(CreateInterface);
}

void AnnounceNameChange(QWidget& control)
{
    QAccessibleEvent event(&control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace rechnomat::ui
