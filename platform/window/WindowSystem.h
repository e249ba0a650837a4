#pragma once

#include <QAbstractNativeEventFilter>

#include <chrono>
#include <memory>
#include <string>

namespace rechnomat::platform {

namespace x11 {
class TDisplayConnection;
}

// The longest the start waits for a display's first answer. Measured, an X
// server answers a new connection within 0.1 ms, 40 ms at most with eight
// clients flooding it while the machine's cores are busy; an XWayland that
// its compositor starts for the first client (weston, GNOME) answers in 75
// ms, 150 ms under load. A display given too little would go unused, while
// a hung one given more only holds its message back: the longest of the
// bound of one or two seconds.
inline constexpr std::chrono::milliseconds DisplayAnswerTime{2000};

// Made before the application object, where it also sets up the toolkit's
// window systems: X11 where an X display answers,
// since only there the window keeps itself on top and in its place (on a
// Wayland desktop through XWayland); else Wayland where a Wayland display
// answers; each within DisplayAnswerTime. A window system the user chose
// (QT_QPA_PLATFORM) is left as it is. It keeps the connection that asked
// the X display until it goes: the last connection's close would reset a
// bare X server just as the toolkit connects, so let it go once the
// application object exists.
class TWindowSystemChoice {
public:
    TWindowSystemChoice();
    ~TWindowSystemChoice();
    TWindowSystemChoice(const TWindowSystemChoice&) = delete;
    TWindowSystemChoice& operator=(const TWindowSystemChoice&) = delete;

    // Whether there is a window system to start: the user's, or one whose
    // display answered. Where there is none, the toolkit is not to try: it
    // would wait for a silent display for ever.
    bool Found() const;

private:
    std::unique_ptr<x11::TDisplayConnection> xDisplay_;
};

// For the one line of a start that fails: each display tried and why it
// was of no use ("no X display is set (DISPLAY is empty); the Wayland
// display \"wayland-0\" cannot be reached"; "the X display \":1\" refuses
// the connection (\"Invalid MIT-MAGIC-COOKIE-1 key\")").
std::string WindowSystemsTried();

// Before the application object, once the window system is chosen: whether
// the toolkit is to start on X11.
bool X11Chosen();

// Whether the X display may answer another connection: it answered the
// choice's, or the choice did not ask (the user chose). One that did not
// is not asked again, nor waited for.
bool XDisplayMayAnswer();

// Whether the program runs on X11 (on an X server or through XWayland).
bool RunsOnX11();

// Whether the program runs natively on Wayland.
bool RunsOnWayland();

// What the window system gives the application to look at before the
// toolkit: on X11, the filter that drops sizes other programs make up for
// the program's windows. Nothing elsewhere.
std::unique_ptr<QAbstractNativeEventFilter> WindowSystemEventFilter();

// Whether the program places its windows and keeps them on top itself.
// Wayland leaves both to the compositor, which does not tell a window where
// it is.
bool WindowSystemPlacesWindows();

// Whether the desktop composites windows, so that a translucent window
// shows what lies behind it: always on Wayland, on X11 where a compositing
// manager runs. Where none does, an X server draws transparent pixels
// black.
bool DesktopComposites();

}  // namespace rechnomat::platform
