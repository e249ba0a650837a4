#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;
class QWidget;

namespace rechnomat::ui {

// Screen readers echo what is typed into a text field by the user's own
// settings: each key as it is pressed, or each character as it lands in
// the field, or both once. What the main window takes from typing goes to
// the calculator while a key holds the focus. To screen readers, that key
// takes typing as a text field does, and holds an editable text: what was
// typed, each character inserted at its end (a line of it at most, then
// begun anew). The text belongs to no list of children, so a review of
// the window reads the key as before; only its changes are seen.

// Tells screen readers that `typed` has just been typed into the key that
// holds the focus in `window`.
void EchoTyped(QWidget& window, const QString& typed);

// The interface of that text, for its object; null for any other object.
QAccessibleInterface* CreateTypedTextInterface(QObject* object);

}  // namespace rechnomat::ui
