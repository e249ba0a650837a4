#include "ui/accessibility/TypedEcho.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleObject>
#include <QWidget>

#include <utility>

namespace rechnomat::ui {

namespace {

constexpr char TypedTextName[] = "typed text";
// A line: each change of a longer text would cost a screen reader more.
constexpr qsizetype TypedTextLength = 80;

// The object of the text typed into a window.
class TTypedText : public QObject {
public:
    explicit TTypedText(QWidget& window) : QObject(&window), window_(window)
    {
        setObjectName(QLatin1String(TypedTextName));
    }

    // The key that holds the focus in the window, if a key does.
    QAbstractButton* Key() const { return qobject_cast<QAbstractButton*>(window_.focusWidget()); }

    QString text;

private:
    QWidget& window_;
};

TTypedText& TypedTextOf(QWidget& window)
{
    for (QObject* child : window.findChildren<QObject*>(QLatin1String(TypedTextName), Qt::FindDirectChildrenOnly)) {
        if (auto* text = dynamic_cast<TTypedText*>(child))
            return *text;
    }
    return *new TTypedText(window);
}

// A text without selections, its caret at its end, in the key that holds
// the focus, whose focus it shares.
class TAccessibleTypedText : public QAccessibleObject, public QAccessibleTextInterface {
public:
    explicit TAccessibleTypedText(TTypedText& typed) : QAccessibleObject(&typed), typed_(typed) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(typed_.Key()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::EditableText; }
    QString text(QAccessible::Text) const override { return {}; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.editable = true;
        state.focused = typed_.Key() != nullptr;
        return state;
    }

    QRect rect() const override
    {
        const QAbstractButton* key = typed_.Key();
        return key != nullptr ? QRect(key->mapToGlobal(QPoint()), key->size()) : QRect();
    }

    QString text(int startOffset, int endOffset) const override
    {
        return typed_.text.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(typed_.text.size()); }
    int cursorPosition() const override { return characterCount(); }
    void setCursorPosition(int) override {}
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}

    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    TTypedText& typed_;
};

}  // namespace

void EchoTyped(QWidget& window, const QString& typed)
{
    if (!QAccessible::isActive())
        return;
    TTypedText& text = TypedTextOf(window);
    if (text.text.size() + typed.size() > TypedTextLength) {
        QAccessibleTextRemoveEvent removal(&text, 0, std::exchange(text.text, QString()));
        QAccessible::updateAccessibility(&removal);
    }
    text.text += typed;
    QAccessibleTextInsertEvent insertion(&text, static_cast<int>(text.text.size() - typed.size()), typed);
    QAccessible::updateAccessibility(&insertion);
}

QAccessibleInterface* CreateTypedTextInterface(QObject* object)
{
    auto* typed = dynamic_cast<TTypedText*>(object);
    return typed != nullptr ? new TAccessibleTypedText(*typed) : nullptr;
}

}  // namespace rechnomat::ui
