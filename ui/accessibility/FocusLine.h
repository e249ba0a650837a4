#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;
class QWidget;

namespace rechnomat::ui {

// Screen readers show on a braille display the line of text of the control
// they follow, and echo what is typed into a text field by the user's own
// settings: each key as it is pressed, or each character as it lands in the
// field, or both once. The control that holds the focus in the main window
// (a key, or the display in the error state) holds such a line, as a text
// field does: the number on the display as it is typed, with an operator
// typed after it ("12,5*"), each character inserted at its end; otherwise
// the last text the reader was told of a change ("37,5", "Pamięć:
// zajęta"), which the display then keeps until the next change. The line
// belongs to no list of children, so a review of the window reads the
// control as before; only its changes are seen.

// Tells screen readers that `typed` has just been typed into the control
// that holds the focus in `window`, after `before`, what the line reads in
// front of it: the part of the number typed before it, or the display's
// text an operator follows.
void EchoTyped(QWidget& window, const QString& before, const QString& typed);

// Puts `told` on the line in place of what it held, once screen readers
// have been told of the change otherwise: they show it and speak nothing
// more. `paging`: the input was a key that screen readers take in a text
// field for paging through its lines (Page Up, Page Down).
void ShowOnLine(QWidget& window, const QString& told, bool paging);

// The interface of that line, for its object; null for any other object.
QAccessibleInterface* CreateFocusLineInterface(QObject* object);

}  // namespace rechnomat::ui
