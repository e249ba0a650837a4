#pragma once

#include <QObject>

#include <memory>
#include <string>

#include <xcb/xcb.h>

class QSocketNotifier;

namespace rechnomat::platform::x11 {

// The X display's CLIPBOARD selection held by this program, over a
// connection of its own and without the toolkit: the text is given as
// TARGETS, UTF8_STRING, TEXT, STRING (when it is Latin-1), TIMESTAMP and
// through MULTIPLE; a request that is malformed, for another target or
// from before the text was offered is refused. At the program's end the
// text is handed to a clipboard manager, where one runs, within `bound`.
class TClipboardOwner : public QObject {
public:
    // The one owner of the program, made at the first use; null where the
    // display cannot be reached.
    static TClipboardOwner* Instance();
    ~TClipboardOwner() override;

    // Takes the selection with this text (UTF-8).
    void Offer(std::string text);
    // Whether this program still holds the selection, and its text.
    bool Owns() const { return owned_; }
    const std::string& Text() const { return text_; }

private:
    explicit TClipboardOwner(xcb_connection_t* connection);

    void ServeEvents();
    void Serve(const xcb_generic_event_t& event);
    void Answer(const xcb_selection_request_event_t& request);
    bool Convert(xcb_window_t requestor, xcb_atom_t target, xcb_atom_t property);
    bool ConvertEach(xcb_window_t requestor, xcb_atom_t property);
    xcb_timestamp_t ServerTime();
    void HandOverToManager();

    struct TDisconnect {
        void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
    };
    struct TAtoms;
    std::unique_ptr<xcb_connection_t, TDisconnect> connection_;
    std::unique_ptr<const TAtoms> atoms_;
    xcb_window_t window_;
    QSocketNotifier* notifier_;
    std::string text_;
    bool owned_ = false;
    xcb_timestamp_t ownedSince_ = XCB_CURRENT_TIME;
};

}  // namespace rechnomat::platform::x11
