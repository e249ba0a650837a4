#include "ui/accessibility/FocusLine.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleObject>
#include <QWidget>

#include "ui/accessibility/ScreenPixels.h"

namespace rechnomat::ui {

namespace {

constexpr char FocusLineName[] = "focus line";

// The object of a control's line. Each control that takes the focus has a
// line of its own, so that a line is always in the same control: readers
// keep what they learnt of where an object lies.
class TFocusLine : public QObject {
public:
    explicit TFocusLine(QWidget& holder) : QObject(&holder), holder_(holder)
    {
        setObjectName(QLatin1String(FocusLineName));
    }

    QWidget& Holder() const { return holder_; }
    bool HasFocus() const { return holder_.window()->focusWidget() == &holder_; }

    QString text;

private:
    QWidget& holder_;
};

// The line of the control that holds the focus in `window`, if one does.
TFocusLine* FocusLineOf(QWidget& window)
{
    QWidget* holder = window.focusWidget();
    if (holder == nullptr)
        return nullptr;
    for (QObject* child : holder->findChildren<QObject*>(QLatin1String(FocusLineName), Qt::FindDirectChildrenOnly)) {
        if (auto* line = dynamic_cast<TFocusLine*>(child))
            return line;
    }
    return new TFocusLine(*holder);
}

// A text without selections, its caret at its end, in the control that
// holds the focus, whose focus and place it shares.
class TAccessibleFocusLine : public QAccessibleObject, public QAccessibleTextInterface {
public:
    explicit TAccessibleFocusLine(TFocusLine& line) : QAccessibleObject(&line), line_(line) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(&line_.Holder()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::EditableText; }
    QString text(QAccessible::Text) const override { return {}; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.editable = true;
        state.focused = line_.HasFocus();
        return state;
    }

    QRect rect() const override { return ScreenPixels(line_.Holder(), line_.Holder().rect()); }

    QString text(int startOffset, int endOffset) const override
    {
        return line_.text.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(line_.text.size()); }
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
    TFocusLine& line_;
};

int Length(const QString& text)
{
    return static_cast<int>(text.size());
}

// Screen readers show the line anew when its selection changes, and speak
// nothing for it where no text is selected. Orca 48 (with Qt 6.8) does so
// only after a key that moves through a text (Page Up, Page Down); after
// any other input it shows the line anew on an insertion, which it speaks
// only after a key that types or pages. With Qt 6.8 the display, which
// holds the focus in the error state, tells the change by its name, and
// Orca 48 shows it anew for that.
void ShowChange(TFocusLine& line, [[maybe_unused]] bool paging)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (qobject_cast<const QAbstractButton*>(&line.Holder()) == nullptr)
        return;
    if (!paging) {
        QAccessibleTextInsertEvent insertion(&line, 0, line.text);
        QAccessible::updateAccessibility(&insertion);
        return;
    }
#endif
    QAccessibleTextSelectionEvent selection(&line, Length(line.text), Length(line.text));
    QAccessible::updateAccessibility(&selection);
}

}  // namespace

void EchoTyped(QWidget& window, const QString& before, const QString& typed)
{
    TFocusLine* line = QAccessible::isActive() ? FocusLineOf(window) : nullptr;
    if (line == nullptr)
        return;
    if (line->text != before && !line->text.isEmpty()) {
        // Readers speak a removal only after the keys that delete.
        QAccessibleTextRemoveEvent removal(line, 0, line->text);
        QAccessible::updateAccessibility(&removal);
    }
    line->text = before + typed;
    QAccessibleTextInsertEvent insertion(line, Length(before), typed);
    QAccessible::updateAccessibility(&insertion);
}

void ShowOnLine(QWidget& window, const QString& told, bool paging)
{
    TFocusLine* line = QAccessible::isActive() ? FocusLineOf(window) : nullptr;
    if (line == nullptr)
        return;
    line->text = told;
    ShowChange(*line, paging);
}

QAccessibleInterface* CreateFocusLineInterface(QObject* object)
{
    auto* line = dynamic_cast<TFocusLine*>(object);
    return line != nullptr ? new TAccessibleFocusLine(*line) : nullptr;
}

}  // namespace rechnomat::ui
