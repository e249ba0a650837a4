#include "ui/accessibility/Accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QVariant>
#include <QWidget>

#include <optional>

#include "ui/accessibility/FocusLine.h"
#include "ui/accessibility/ScreenPixels.h"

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

// A control that is never drawn, of no size.
void Unseen(QWidget& control)
{
    control.setAttribute(Qt::WA_TransparentForMouseEvents);
    control.setGeometry(0, 0, 0, 0);
    control.show();
}

// A dialog's summary: the text screen readers read when it opens.
class TSummary : public QWidget, public TSpokenText {
public:
    explicit TSummary(QWidget* dialog) : QWidget(dialog)
    {
        setObjectName(QStringLiteral("summary"));
        Unseen(*this);
    }

    QString SpokenText() const override { return text; }

    QString text;
};

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Where the toolkit has no announcements: a notification of the window's
// status bar, neither drawn, holding a text that is the last announcement.
// Screen readers speak a notification as it appears (one of a status bar
// without naming its role), and show its texts on a braille display for a
// moment. The status bar reads that text too, so a reader's command to read
// the status bar repeats it; the notification is then read as part of the
// status bar and is not its listed child, and the status bar, with no size
// and no listed child, is not among what a reader's review of the window
// finds on it.
class TNotificationText : public QWidget, public TSpokenText {
public:
    explicit TNotificationText(QWidget* notification) : QWidget(notification) { Unseen(*this); }

    QString SpokenText() const override { return text; }

    QString text;
};

// Named by its text alone, which is read once.
class TNotification : public QWidget, public TSpokenText {
public:
    explicit TNotification(QWidget* statusBar) : QWidget(statusBar), text(this) { Unseen(*this); }

    QString SpokenText() const override { return {}; }
    bool IsSpoken() const override { return false; }

    TNotificationText text;
};

class TStatusBar : public QWidget, public TSpokenText {
public:
    explicit TStatusBar(QWidget* window) : QWidget(window), notification(this)
    {
        setObjectName(QStringLiteral("announcements"));
        Unseen(*this);
    }

    QString SpokenText() const override { return notification.text.text; }

    TNotification notification;
};

TNotification& NotificationOf(QWidget& window)
{
    auto* existing = window.findChild<QWidget*>(QStringLiteral("announcements"), Qt::FindDirectChildrenOnly);
    if (auto* statusBar = dynamic_cast<TStatusBar*>(existing))
        return statusBar->notification;
    return (new TStatusBar(&window))->notification;
}

std::optional<QAccessible::Role> AnnouncementRole(const QObject* object)
{
    if (dynamic_cast<const TNotification*>(object) != nullptr)
        return QAccessible::Notification;
    if (dynamic_cast<const TStatusBar*>(object) != nullptr)
        return QAccessible::StatusBar;
    return std::nullopt;
}
#else
std::optional<QAccessible::Role> AnnouncementRole(const QObject*)
{
    return std::nullopt;
}
#endif

// A control of some size that lies wholly outside what its window shows.
bool OutOfSight(const QWidget& control)
{
    return !control.isWindow() && !control.rect().isEmpty() && control.visibleRegion().isEmpty();
}

// The spoken state of the window of `key` while the key has the focus in
// its window (whether or not the window is the active one just then).
QString FocusedState(const QWidget& key)
{
    const auto* state = dynamic_cast<const TSpokenState*>(key.window());
    return state != nullptr && key.window()->focusWidget() == &key ? state->SpokenState() : QString();
}

using TRelations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

// Orca 43 (with Qt 6.4) shows a key on a braille display by its label and
// name, not its description: the display labels the key that has the
// focus. Orca 48 keeps the text of a label for up to a minute, and has the
// state from the description.
QWidget* LabellingDisplay([[maybe_unused]] const QWidget& key)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    const auto* state = dynamic_cast<const TSpokenState*>(key.window());
    if (state != nullptr && key.window()->focusWidget() == &key)
        return &state->StateDisplay();
#endif
    return nullptr;
}

// A key of a window: a button whose description is its window's state
// while it has the focus.
class TAccessibleKey : public QAccessibleWidget {
public:
    explicit TAccessibleKey(QWidget* key) : QAccessibleWidget(key, QAccessible::Button) {}

    // An invalid interface is neither listed nor announced.
    bool isValid() const override { return QAccessibleWidget::isValid() && !IsUnseenKey(*widget()); }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Description)
            return FocusedState(*widget());
        return QAccessibleWidget::text(kind);
    }

    // A key that can hold the focus in a window that typing changes takes
    // typing, as a text field does (ui/accessibility/FocusLine.h).
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable =
            dynamic_cast<const TSpokenState*>(widget()->window()) != nullptr && widget()->focusPolicy() != Qt::NoFocus;
        return state;
    }

    QRect rect() const override { return ScreenPixels(*widget(), widget()->rect()); }

    TRelations relations(QAccessible::Relation match) const override
    {
        auto related = QAccessibleWidget::relations(match);
        if (QWidget* display = LabellingDisplay(*widget()); display != nullptr && (match & QAccessible::Label))
            related.append({QAccessible::queryAccessibleInterface(display), QAccessible::Label});
        return related;
    }

    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }

    // The key is clicked once the caller has its answer: the About key's
    // click runs the dialog's loop until the dialog is closed, and a caller
    // waiting for the answer (a voice-control tool, a screen reader's
    // command) would wait as long.
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            QMetaObject::invokeMethod(&Key(), &QAbstractButton::click, Qt::QueuedConnection);
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton& Key() const { return *static_cast<QAbstractButton*>(widget()); }
};

// One of the window's own controls. Everything is decided at the time of
// asking, as Qt may create the interface while the control is still being
// constructed.
class TAccessibleControl : public QAccessibleWidget {
public:
    explicit TAccessibleControl(QWidget* control) : QAccessibleWidget(control) {}

    QRect rect() const override { return ScreenPixels(*widget(), widget()->rect()); }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.offscreen = state.offscreen || OutOfSight(*widget());
        return state;
    }

    QAccessible::Role role() const override
    {
        if (const std::optional<QAccessible::Role> role = AnnouncementRole(object()))
            return *role;
        if (SpokenTextOf(object()) != nullptr)
            return QAccessible::StaticText;
        if (qobject_cast<const QDialog*>(object()) != nullptr)
            return QAccessible::Dialog;
        return widget()->isWindow() ? QAccessible::Window : QAccessible::Client;
    }

    QString text(QAccessible::Text kind) const override
    {
        const TSpokenText* spoken = SpokenTextOf(object());
        if (kind == QAccessible::Name && spoken != nullptr)
            return spoken->SpokenText();
        if (kind == QAccessible::Name && widget()->isWindow())
            return SpokenForm(QAccessibleWidget::text(kind));
        return QAccessibleWidget::text(kind);
    }

    // A dialog's texts label the dialog, whose summary reads them all in
    // order: screen readers then read that once, rather than picking out the
    // longer texts on their own.
    TRelations relations(QAccessible::Relation match) const override
    {
        auto related = QAccessibleWidget::relations(match);
        QWidget* window = widget()->window();
        if (SpokenTextOf(object()) != nullptr && dynamic_cast<const TSummary*>(object()) == nullptr &&
            qobject_cast<QDialog*>(window) != nullptr && (match & QAccessible::Labelled))
            related.append({QAccessible::queryAccessibleInterface(window), QAccessible::Labelled});
        return related;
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

// Our controls and dialogs derive from Qt's widgets without metadata of
// their own, so Qt asks for them by the name of the nearest Qt class.
QAccessibleInterface* CreateInterface(const QString& className, QObject* object)
{
    if (object == nullptr)
        return nullptr;
    if (!object->isWidgetType())
        return CreateFocusLineInterface(object);
    auto* control = static_cast<QWidget*>(object);
    const bool ownWindow = className == u"QDialog" && object->metaObject() == &QDialog::staticMetaObject;
    if (ownWindow || (className == u"QWidget" && object->metaObject() == &QWidget::staticMetaObject))
        return new TAccessibleControl(control);
    if (className == u"QAbstractButton" && object->metaObject() == &QAbstractButton::staticMetaObject)
        return new TAccessibleKey(control);
    return nullptr;
}

}  // namespace

QString SpokenForm(const QString& text)
{
    QString spoken = text;
    return spoken.replace(QStringLiteral(" - "), QStringLiteral(", "));
}

void InstallAccessibleInterfaces()
{
    QAccessible::installFactory(CreateInterface);
}

void ReadWhenShown(QWidget& dialog, const QString& summary)
{
    auto* existing =
        dynamic_cast<TSummary*>(dialog.findChild<QWidget*>(QStringLiteral("summary"), Qt::FindDirectChildrenOnly));
    TSummary* shown = existing != nullptr ? existing : new TSummary(&dialog);
    shown->text = summary;
    AnnounceNameChange(*shown);
}

// Each control's showing as last told is kept with it; before the window
// shows, each is not showing as the window is not.
void AnnounceShownControls(QWidget& window)
{
    static constexpr char ToldOutOfSight[] = "rechnomatToldOutOfSight";
    if (!QAccessible::isActive() || !window.isVisible())
        return;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const bool outOfSight = OutOfSight(*control);
        if (control->property(ToldOutOfSight).toBool() == outOfSight)
            continue;
        control->setProperty(ToldOutOfSight, outOfSight);
        QAccessibleEvent event(control, outOfSight ? QAccessible::ObjectHide : QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&event);
    }
}

void AnnounceNameChange(QWidget& control)
{
    QAccessibleEvent event(&control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void Announce(QWidget& window, const QString& text)
{
    if (text.isEmpty() || !QAccessible::isActive())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(&window, text);
    QAccessible::updateAccessibility(&event);
#else
    TNotification& notification = NotificationOf(window);
    notification.text.text = text;
    QAccessibleEvent event(&notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
#endif
}

// Readers that speak a description's change do not speak one that gives
// the text they had before: a repeated state is announced. A key holds the
// state it last told, so that it goes with the key: one made later where
// it lay in memory has told nothing. A text with the focus that reads the
// state (the display, in the error state) has told its change already, as
// its name's.
void AnnounceState(QWidget& window, const QString& state)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    static constexpr char ToldDescription[] = "rechnomatToldDescription";
    QWidget* focus = window.focusWidget();
    if (SpokenTextOf(focus) != nullptr && QAccessible::isActive())
        return;
    auto* key = qobject_cast<QAbstractButton*>(focus);
    if (key != nullptr && QAccessible::isActive() && FocusedState(*key) == state &&
        key->property(ToldDescription).toString() != state) {
        key->setProperty(ToldDescription, state);
        QAccessibleEvent event(key, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
        return;
    }
#endif
    Announce(window, state);
}

}  // namespace rechnomat::ui
