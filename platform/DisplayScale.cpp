/*
 * Finds the font resolution the toolkit would follow, from QT_FONT_DPI or, when that is unset or
 * empty, from the X resource Xft.dpi, and overrides an impossible one through the environment.
 */
#include "platform/DisplayScale.h"

#include <QByteArray>

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "platform/x11/Display.h"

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

}  // namespace

void KeepScaleWithinScreens()
{
    const QByteArray forced = qgetenv("QT_FONT_DPI");
    const std::optional<std::string> setting = forced.isEmpty() ? x11::Resource("Xft.dpi") : forced.toStdString();
    const std::optional<double> dpi = setting ? LeadingNumber(*setting) : std::nullopt;
    // Text with no leading number changes nothing. The negated range also catches NaN, which
    // from_chars accepts and which fails both comparisons; 48 and 384 themselves pass.
    if (dpi && !(*dpi >= LowestDpi && *dpi <= HighestDpi))
        qputenv("QT_FONT_DPI", QByteArray::number(UsualDpi));
}

}  // namespace rechnomat::platform
