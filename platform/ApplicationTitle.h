#pragma once

#include <QString>

namespace rechnomat::platform {

// The application's title: the main window's entry in the taskbar and the
// caption of the error report. Set once at start-up.
//
// Not Qt's application display name: on X11 Qt appends that to the title
// of every window, so the About dialog would read "O Autorach — <title>".
void SetApplicationTitle(const QString& title);
const QString& ApplicationTitle();

}  // namespace rechnomat::platform
