#pragma once

#include <QString>

#include <chrono>

namespace rechnomat::platform::wayland {

// The Wayland display the toolkit connects to: WAYLAND_DISPLAY, else
// "wayland-0".
QString DisplayName();

// Why the Wayland display is of no use to the program.
enum class TDisplayProblem {
    None,
    Unreachable,  // no compositor there, or it closed the connection
    Silent,       // the compositor took the connection and did not answer
};

// Whether a compositor there answers a first request within `answerTime`
// (a compositor that started the program handed it its socket,
// WAYLAND_SOCKET, and answers). One that takes the connection and never
// answers would hold the toolkit for ever.
TDisplayProblem DisplayProblem(std::chrono::milliseconds answerTime);

}  // namespace rechnomat::platform::wayland
