#include "platform/x11/ClipboardOwner.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QString>

#include <poll.h>

#include <chrono>
#include <optional>
#include <vector>

#include "platform/x11/Xcb.h"

namespace rechnomat::platform::x11 {

namespace {

// A clipboard manager that takes longer than this to copy the text loses it;
// the program's end waits no longer.
constexpr std::chrono::milliseconds HandOverWait{500};

// A MULTIPLE request asks for at most this many conversions.
constexpr std::uint32_t MostPairs = 64;

// The text in ISO 8859-1, which STRING is; nothing when it has other characters.
std::optional<std::string> Latin1(const std::string& utf8)
{
    const QString text = QString::fromStdString(utf8);
    for (const QChar character : text) {
        if (character.unicode() > 0xFF)
            return std::nullopt;
    }
    return text.toLatin1().toStdString();
}

template <typename T>
void Put(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
         const std::vector<T>& items)
{
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type, sizeof(T) * 8,
                        static_cast<std::uint32_t>(items.size()), items.data());
}

}  // namespace

struct TClipboardOwner::TAtoms {
    explicit TAtoms(xcb_connection_t* connection)
        : clipboard(InternAtom(connection, "CLIPBOARD")),
          targets(InternAtom(connection, "TARGETS")),
          multiple(InternAtom(connection, "MULTIPLE")),
          timestamp(InternAtom(connection, "TIMESTAMP")),
          utf8String(InternAtom(connection, "UTF8_STRING")),
          text(InternAtom(connection, "TEXT")),
          atomPair(InternAtom(connection, "ATOM_PAIR")),
          manager(InternAtom(connection, "CLIPBOARD_MANAGER")),
          saveTargets(InternAtom(connection, "SAVE_TARGETS")),
          stamp(InternAtom(connection, "RECHNOMAT_TIME"))
    {
    }
    xcb_atom_t clipboard, targets, multiple, timestamp, utf8String, text, atomPair, manager, saveTargets, stamp;
};

TClipboardOwner* TClipboardOwner::Instance()
{
    static TClipboardOwner* owner = []() -> TClipboardOwner* {
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection)) {
            xcb_disconnect(connection);
            return nullptr;
        }
        return new TClipboardOwner(connection);
    }();
    return owner;
}

TClipboardOwner::TClipboardOwner(xcb_connection_t* connection)
    : QObject(QCoreApplication::instance()),
      connection_(connection),
      atoms_(std::make_unique<TAtoms>(connection)),
      window_(xcb_generate_id(connection))
{
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, 0, window_, RootWindow(connection), 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    notifier_ = new QSocketNotifier(xcb_get_file_descriptor(connection), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { ServeEvents(); });
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] { HandOverToManager(); });
}

TClipboardOwner::~TClipboardOwner() = default;

void TClipboardOwner::Offer(std::string text)
{
    xcb_connection_t* connection = connection_.get();
    text_ = std::move(text);
    ownedSince_ = ServerTime();
    xcb_set_selection_owner(connection, window_, atoms_->clipboard, ownedSince_);
    const TXcbOwned<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atoms_->clipboard), nullptr));
    owned_ = owner && owner->owner == window_;
    ServeEvents();
}

// The server's time now, from a change of a property of our own window: a
// selection taken at the current time could be lost to an older request.
xcb_timestamp_t TClipboardOwner::ServerTime()
{
    xcb_connection_t* connection = connection_.get();
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, window_, atoms_->stamp, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(connection);
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const TXcbOwned<xcb_generic_event_t> owned(event);
        const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if ((event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY && change->window == window_ &&
            change->atom == atoms_->stamp)
            return change->time;
        Serve(*event);
    }
    return XCB_CURRENT_TIME;
}

// Also what the connection has read while waiting for a reply, which the
// socket no longer signals.
void TClipboardOwner::ServeEvents()
{
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_.get())) {
        const TXcbOwned<xcb_generic_event_t> owned(event);
        Serve(*event);
    }
    xcb_flush(connection_.get());
    if (xcb_connection_has_error(connection_.get())) {
        owned_ = false;
        notifier_->setEnabled(false);
    }
}

void TClipboardOwner::Serve(const xcb_generic_event_t& event)
{
    switch (event.response_type & 0x7F) {
    case XCB_SELECTION_REQUEST: Answer(reinterpret_cast<const xcb_selection_request_event_t&>(event)); break;
    case XCB_SELECTION_CLEAR: owned_ = false; break;
    default: break;  // errors of requests to windows already gone among them
    }
}

// Refused: another selection, a request from before the text was offered,
// or a conversion that fails. A requestor of the obsolete kind, which names
// no property, gets the answer in the target's.
void TClipboardOwner::Answer(const xcb_selection_request_event_t& request)
{
    xcb_connection_t* connection = connection_.get();
    const TAtoms& atoms = *atoms_;
    const bool current = owned_ && request.selection == atoms.clipboard &&
                         (request.time == XCB_CURRENT_TIME || request.time >= ownedSince_);
    xcb_atom_t property = request.property == XCB_ATOM_NONE ? request.target : request.property;
    bool converted = false;
    if (current && request.target == atoms.multiple)
        converted = request.property != XCB_ATOM_NONE && ConvertEach(request.requestor, property);
    else if (current)
        converted = Convert(request.requestor, request.target, property);
    xcb_selection_notify_event_t answer{};
    answer.response_type = XCB_SELECTION_NOTIFY;
    answer.time = request.time;
    answer.requestor = request.requestor;
    answer.selection = request.selection;
    answer.target = request.target;
    answer.property = converted ? property : xcb_atom_t{XCB_ATOM_NONE};
    SendEvent(connection, request.requestor, XCB_EVENT_MASK_NO_EVENT, answer);
}

bool TClipboardOwner::Convert(xcb_window_t requestor, xcb_atom_t target, xcb_atom_t property)
{
    xcb_connection_t* connection = connection_.get();
    const TAtoms& atoms = *atoms_;
    const std::optional<std::string> latin1 = Latin1(text_);
    if (property == XCB_ATOM_NONE)
        return false;
    if (target == atoms.targets) {
        std::vector<xcb_atom_t> targets{atoms.targets, atoms.multiple, atoms.timestamp, atoms.utf8String, atoms.text};
        if (latin1)
            targets.push_back(XCB_ATOM_STRING);
        Put(connection, requestor, property, XCB_ATOM_ATOM, targets);
    } else if (target == atoms.timestamp) {
        Put(connection, requestor, property, XCB_ATOM_INTEGER, std::vector<std::uint32_t>{ownedSince_});
    } else if (target == atoms.utf8String || target == atoms.text) {
        Put(connection, requestor, property, atoms.utf8String, std::vector<char>(text_.begin(), text_.end()));
    } else if (target == XCB_ATOM_STRING && latin1) {
        Put(connection, requestor, property, XCB_ATOM_STRING, std::vector<char>(latin1->begin(), latin1->end()));
    } else {
        return false;
    }
    return true;
}

// MULTIPLE: the property holds pairs of a target and a property, each
// converted in turn; a pair that fails has its property replaced by None.
// A list that is not whole pairs of atoms, or longer than needed, is refused.
bool TClipboardOwner::ConvertEach(xcb_window_t requestor, xcb_atom_t property)
{
    xcb_connection_t* connection = connection_.get();
    const TAtoms& atoms = *atoms_;
    const auto cookie =
        xcb_get_property(connection, 0, requestor, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 2 * MostPairs);
    const TXcbOwned<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr));
    if (!reply || reply->format != 32 || reply->bytes_after != 0 ||
        (reply->type != atoms.atomPair && reply->type != XCB_ATOM_ATOM))
        return false;
    const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    std::vector<xcb_atom_t> pairs(values, values + xcb_get_property_value_length(reply.get()) / 4);
    if (pairs.empty() || pairs.size() % 2 != 0)
        return false;
    for (std::size_t i = 0; i < pairs.size(); i += 2) {
        if (pairs[i] == atoms.multiple || !Convert(requestor, pairs[i], pairs[i + 1]))
            pairs[i + 1] = XCB_ATOM_NONE;
    }
    Put(connection, requestor, property, reply->type, pairs);
    return true;
}

// The clipboard manager asks for the text while it is being handed over;
// its answer ends the wait.
void TClipboardOwner::HandOverToManager()
{
    xcb_connection_t* connection = connection_.get();
    const TAtoms& atoms = *atoms_;
    if (!owned_)
        return;
    const TXcbOwned<xcb_get_selection_owner_reply_t> manager(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atoms.manager), nullptr));
    if (!manager || manager->owner == XCB_WINDOW_NONE)
        return;
    xcb_convert_selection(connection, window_, atoms.manager, atoms.saveTargets, XCB_ATOM_NONE, XCB_CURRENT_TIME);
    xcb_flush(connection);
    const auto deadline = std::chrono::steady_clock::now() + HandOverWait;
    pollfd socket{xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const TXcbOwned<xcb_generic_event_t> owned(event);
            const auto* answer = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
            if ((event->response_type & 0x7F) == XCB_SELECTION_NOTIFY && answer->selection == atoms.manager)
                return;
            Serve(*event);
        }
        xcb_flush(connection);
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(connection))
            return;
        poll(&socket, 1, static_cast<int>(left.count()));
    }
}

}  // namespace rechnomat::platform::x11
