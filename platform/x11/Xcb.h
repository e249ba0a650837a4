#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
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

}  // namespace rechnomat::platform::x11
