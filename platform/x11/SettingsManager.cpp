#include "platform/x11/SettingsManager.h"

#include <QByteArray>

#include <string>

#include "platform/x11/Xcb.h"

namespace rechnomat::platform::x11 {

namespace {

// The kinds of setting the property holds, by their codes.
enum TSettingKind : std::uint32_t { Integer = 0, Text = 1, Colour = 2 };

struct TSetting {
    std::string_view name;
    std::int32_t serial;
    std::optional<std::int32_t> number;
    std::optional<std::string_view> text;
};

// The property's fields, front to back, in its byte order. A read past the
// end gives nothing, and so does every read after it.
class TFields {
public:
    explicit TFields(std::string_view bytes) : bytes_(bytes) {}

    void ReadMostSignificantFirst(bool first) { mostSignificantFirst_ = first; }

    std::optional<std::string_view> Take(std::size_t count)
    {
        if (count > bytes_.size() - position_)
            return std::nullopt;
        const std::string_view taken = bytes_.substr(position_, count);
        position_ += count;
        return taken;
    }

    // An unsigned number of `width` bytes (1, 2 or 4).
    std::optional<std::uint32_t> Number(std::size_t width)
    {
        const std::optional<std::string_view> bytes = Take(width);
        if (!bytes)
            return std::nullopt;
        std::uint32_t number = 0;
        for (std::size_t index = 0; index < width; ++index) {
            const std::size_t at = mostSignificantFirst_ ? index : width - 1 - index;
            number = number << 8 | static_cast<unsigned char>((*bytes)[at]);
        }
        return number;
    }

    // Unused bytes; at the end, those there are.
    void Skip(std::size_t count) { position_ += std::min(count, bytes_.size() - position_); }

    // What follows a text of this length up to a multiple of four bytes.
    void SkipPadding(std::size_t length) { Skip((4 - length % 4) % 4); }

private:
    std::string_view bytes_;
    std::size_t position_ = 0;
    bool mostSignificantFirst_ = false;
};

std::optional<std::int32_t> IntegerIn(std::string_view text)
{
    bool isInteger = false;
    const int number = QByteArray(text.data(), static_cast<qsizetype>(text.size())).toInt(&isInteger);
    return isInteger ? std::optional<std::int32_t>(number) : std::nullopt;
}

// The next setting: its kind, an unused byte, its name's length, its name,
// its serial and its value. Nothing where it runs past the end.
std::optional<TSetting> NextSetting(TFields& fields)
{
    const std::optional<std::uint32_t> kind = fields.Number(1);
    fields.Skip(1);
    const std::optional<std::uint32_t> nameLength = fields.Number(2);
    const std::optional<std::string_view> name = nameLength ? fields.Take(*nameLength) : std::nullopt;
    if (!kind || !name)
        return std::nullopt;
    fields.SkipPadding(name->size());
    const std::optional<std::uint32_t> serial = fields.Number(4);
    if (!serial)
        return std::nullopt;
    TSetting setting{*name, static_cast<std::int32_t>(*serial), std::nullopt, std::nullopt};
    if (*kind == Integer) {
        const std::optional<std::uint32_t> value = fields.Number(4);
        if (!value)
            return std::nullopt;
        setting.number = static_cast<std::int32_t>(*value);
    } else if (*kind == Text) {
        const std::optional<std::uint32_t> length = fields.Number(4);
        const std::optional<std::string_view> text = length ? fields.Take(*length) : std::nullopt;
        if (!text)
            return std::nullopt;
        fields.SkipPadding(text->size());
        setting.number = IntegerIn(*text);
        setting.text = text;
    } else if (*kind == Colour && !fields.Take(8)) {
        return std::nullopt;
    }
    return setting;
}

// The newest of the settings of that name, by their serials.
std::optional<TSetting> NewestSetting(std::string_view property, std::string_view name)
{
    TFields fields(property);
    const std::optional<std::uint32_t> byteOrder = fields.Number(1);
    if (!byteOrder || *byteOrder > 1)
        return std::nullopt;
    fields.ReadMostSignificantFirst(*byteOrder == 1);
    fields.Skip(7);  // unused, and the serial of the whole
    const std::optional<std::uint32_t> count = fields.Number(4);
    std::optional<TSetting> newest;
    for (std::uint32_t index = 0; count && index < *count; ++index) {
        const std::optional<TSetting> setting = NextSetting(fields);
        if (!setting)
            break;
        if (setting->name == name && setting->serial >= 0 && (!newest || setting->serial > newest->serial))
            newest = setting;
    }
    return newest;
}

}  // namespace

std::optional<std::int32_t> XftDpiSetting(std::string_view property)
{
    const std::optional<TSetting> setting = NewestSetting(property, "Xft/DPI");
    return setting ? setting->number : std::nullopt;
}

std::optional<std::string> ThemeNameSetting(std::string_view property)
{
    const std::optional<TSetting> setting = NewestSetting(property, "Net/ThemeName");
    return setting && setting->text ? std::optional<std::string>(*setting->text) : std::nullopt;
}

TSettingsManager AskSettingsManager(xcb_connection_t* connection)
{
    const auto cookie = xcb_get_selection_owner(connection, InternAtom(connection, "_XSETTINGS_S0"));
    const TXcbOwned<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(connection, cookie, nullptr));
    if (!owner || owner->owner == XCB_NONE)
        return {};
    const xcb_atom_t settings = InternAtom(connection, "_XSETTINGS_SETTINGS");
    const std::optional<std::string> property = PropertyBytes(connection, owner->owner, settings, settings);
    if (!property)
        return {true, std::nullopt, std::nullopt};
    return {true, XftDpiSetting(*property), ThemeNameSetting(*property)};
}

}  // namespace rechnomat::platform::x11
