#pragma once

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rechnomat::platform::x11 {

// What the X protocol library hands over, freed with free().
struct TXcbFree {
    void operator()(void* pointer) const { std::free(pointer); }
};

template <typename T>
using TXcbOwned = std::unique_ptr<T, TXcbFree>;

// The application's own connection to the X display; null where the
// program does not run on X11.
xcb_connection_t* ApplicationConnection();

xcb_window_t RootWindow(xcb_connection_t* connection);

// The atom of this name (created if new), or XCB_ATOM_NONE.
xcb_atom_t InternAtom(xcb_connection_t* connection, std::string_view name);

// The whole value of a window's property of bytes of this type; nothing
// where it has none.
std::optional<std::string> PropertyBytes(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                         xcb_atom_t type);

// Sends the event to the window. The X server takes every sent event as 32
// bytes, more than some events' structures hold, so it goes from a buffer
// of that length.
template <typename TEvent>
void SendEvent(xcb_connection_t* connection, xcb_window_t destination, uint32_t eventMask, const TEvent& event)
{
    std::array<char, 32> sent{};
    static_assert(sizeof event <= sizeof sent);
    std::memcpy(sent.data(), &event, sizeof event);
    xcb_send_event(connection, 0, destination, eventMask, sent.data());
}

}  // namespace rechnomat::platform::x11
