#pragma once

class QEvent;
class QWidget;

namespace rechnomat::ui {

// Shows the control's hint when `event` asks for a tooltip: for 2500 ms,
// long enough to read a key's description, under the mouse. (The 500 ms before it comes
// from TClassicStyle.) True when the event was a tooltip request.
bool ShowHint(QWidget& control, QEvent& event);

}  // namespace rechnomat::ui
