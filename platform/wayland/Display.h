#pragma once

#include <QString>

namespace rechnomat::platform::wayland {

// The Wayland display the toolkit connects to: WAYLAND_DISPLAY, else
// "wayland-0".
QString DisplayName();

// Whether a compositor accepts a connection there (or handed the program
// its socket, WAYLAND_SOCKET).
bool DisplayAnswers();

}  // namespace rechnomat::platform::wayland
