#include "platform/DisplayScale.h"

#include <QByteArray>

#include <charconv>
#include <optional>
#include <string_view>

#include "platform/Xcb.h"

namespace rechnomat::platform {

namespace {

constexpr double UsualDpi = 96;
constexpr double LowestDpi = UsualDpi / 2;
constexpr double HighestDpi = UsualDpi * 4;

// The number that begins the text after leading blanks, if any.
std::optional<double> LeadingNumber(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? std::optional(value) : std::nullopt;
}

// Xft.dpi in the resources of the display's first screen, as xrdb puts them
// there: lines of "name:\tvalue".
std::optional<double> XftDpi()
{
    constexpr std::string_view Name = "Xft.dpi:";
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    std::optional<double> dpi;
    if (!xcb_connection_has_error(connection)) {
        const auto cookie = xcb_get_property(connection, 0, RootWindow(connection), XCB_ATOM_RESOURCE_MANAGER,
                                             XCB_ATOM_STRING, 0, 1 << 16);
        const TXcbOwned<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr));
        if (reply && reply->format == 8) {
            const std::string_view resources(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                             static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
            for (std::size_t at = resources.find(Name); at != std::string_view::npos;
                 at = resources.find(Name, at + 1)) {
                if (at == 0 || resources[at - 1] == '\n')
                    dpi = LeadingNumber(resources.substr(at + Name.size()));
            }
        }
    }
    xcb_disconnect(connection);
    return dpi;
}

}  // namespace

void KeepScaleWithinScreens()
{
    const QByteArray forced = qgetenv("QT_FONT_DPI");
    const std::optional<double> dpi = forced.isEmpty() ? XftDpi() : LeadingNumber(forced.toStdString());
    if (dpi && !(*dpi >= LowestDpi && *dpi <= HighestDpi))
        qputenv("QT_FONT_DPI", QByteArray::number(UsualDpi));
}

}  // namespace rechnomat::platform
