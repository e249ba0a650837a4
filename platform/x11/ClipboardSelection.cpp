#include "platform/x11/ClipboardSelection.h"

#include <poll.h>

#include <memory>

#include "platform/x11/Xcb.h"

namespace rechnomat::platform::x11 {

namespace {

using Clock = std::chrono::steady_clock;

struct TDisconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};

// The request this read made, which only an answer naming all of it answers.
struct TRequest {
    xcb_window_t requestor;
    xcb_atom_t selection, target, property;
};

// Whether the owner put the text where it was asked to: false when it
// refused, or did not answer before the deadline. A notice for another
// request (any client can send one) is passed over.
bool WaitForAnswer(xcb_connection_t* connection, const TRequest& request, Clock::time_point deadline)
{
    pollfd socket{xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const TXcbOwned<xcb_generic_event_t> owned(event);
            const auto* answer = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
            if ((event->response_type & 0x7F) == XCB_SELECTION_NOTIFY && answer->requestor == request.requestor &&
                answer->selection == request.selection && answer->target == request.target &&
                (answer->property == request.property || answer->property == XCB_ATOM_NONE))
                return answer->property == request.property;
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 || xcb_connection_has_error(connection))
            return false;
        poll(&socket, 1, static_cast<int>(left));
    }
}

// The text the owner left in the property, unless it came in parts
// (INCR, for large texts) or is longer than `limit`.
std::string TakeProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, std::size_t limit)
{
    const auto words = static_cast<std::uint32_t>(limit / 4 + 1);
    const auto cookie = xcb_get_property(connection, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, words);
    const TXcbOwned<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr));
    if (!reply || reply->format != 8 || reply->type == InternAtom(connection, "INCR"))
        return {};
    const auto length = static_cast<std::size_t>(xcb_get_property_value_length(reply.get()));
    if (reply->bytes_after != 0 || length > limit)
        return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())), length);
}

}  // namespace

std::string ReadClipboardSelection(std::chrono::milliseconds bound, std::size_t limit)
{
    const Clock::time_point deadline = Clock::now() + bound;
    const std::unique_ptr<xcb_connection_t, TDisconnect> owned(xcb_connect(nullptr, nullptr));
    xcb_connection_t* connection = owned.get();
    if (xcb_connection_has_error(connection))
        return {};
    // A window of its own to receive the text; it goes with the connection.
    const TRequest request{xcb_generate_id(connection), InternAtom(connection, "CLIPBOARD"),
                           InternAtom(connection, "UTF8_STRING"), InternAtom(connection, "RECHNOMAT_PASTE")};
    xcb_create_window(connection, 0, request.requestor, RootWindow(connection), 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_convert_selection(connection, request.requestor, request.selection, request.target, request.property,
                          XCB_CURRENT_TIME);
    xcb_flush(connection);
    if (!WaitForAnswer(connection, request, deadline))
        return {};
    return TakeProperty(connection, request.requestor, request.property, limit);
}

}  // namespace rechnomat::platform::x11
