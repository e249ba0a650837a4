#pragma once

class QEvent;
class QWidget;

namespace rechnomat::ui {

// Shows the control's hint as the classic desktop does when `event` asks
// for a tooltip: for 2500 ms, under the mouse. (The 500 ms before it comes
// from TClassicStyle.) True when the event was a tooltip request.
bool ShowHint(QWidget& control, QEvent& event);

}  // namespace rechnomat::ui
