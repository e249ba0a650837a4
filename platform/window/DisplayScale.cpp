#include "platform/window/DisplayScale.h"

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/window/WindowSystem.h"
#include "platform/x11/Display.h"

namespace rechnomat::platform {

namespace {

constexpr int UsualDpi = 96;
constexpr int LowestDpi = UsualDpi / 2;
constexpr int HighestDpi = UsualDpi * 4;
// Xft/DPI is in 1024ths of a dot per inch.
constexpr int SettingUnitsPerDpi = 1024;

bool WithinScreens(int dpi)
{
    return dpi >= LowestDpi && dpi <= HighestDpi;
}

void UseDpi(int dpi)
{
    qputenv("QT_FONT_DPI", QByteArray::number(dpi));
}

// QT_FONT_DPI where the toolkit follows it: a positive integer.
std::optional<int> ForcedDpi()
{
    bool isNumber = false;
    const int dpi = qEnvironmentVariableIntValue("QT_FONT_DPI", &isNumber);
    return isNumber && dpi > 0 ? std::optional(dpi) : std::nullopt;
}

// A value of Xft.dpi as the toolkit reads it: an integer, or a decimal
// rounded. One far beyond any screen's is held at a bound as absurd.
std::optional<int> ResourceDpi(const std::string& value)
{
    const QByteArray text = QByteArray::fromStdString(value);
    bool isNumber = false;
    const int integer = text.toInt(&isNumber);
    if (isNumber)
        return integer;
    const double decimal = text.toDouble(&isNumber);
    if (!isNumber || std::isnan(decimal))
        return std::nullopt;
    return static_cast<int>(std::lround(std::clamp(decimal, -1e6, 1e6)));
}

// The dots per inch the toolkit takes from the X display: the settings
// manager's, else the last Xft.dpi resource that reads as a number.
std::optional<int> DisplayDpi(const x11::TScaleSettings& display)
{
    if (const std::optional<std::int32_t> setting = display.settingsManager.xftDpi)
        return *setting / SettingUnitsPerDpi;
    std::optional<int> dpi;
    for (const std::string& value : display.xftDpiResources) {
        if (const std::optional<int> read = ResourceDpi(value))
            dpi = read;
    }
    return dpi;
}

}  // namespace

void KeepScaleWithinScreens()
{
    if (const std::optional<int> forced = ForcedDpi()) {
        if (!WithinScreens(*forced))
            UseDpi(UsualDpi);
        return;
    }
    const x11::TScaleSettings display =
        XDisplayMayAnswer() ? x11::ScaleSettings(DisplayAnswerTime) : x11::TScaleSettings();
    const std::optional<int> dpi = DisplayDpi(display);
    if (dpi && !WithinScreens(*dpi))
        UseDpi(UsualDpi);
    else if (display.settingsManager.runs && X11Chosen())
        UseDpi(dpi.value_or(UsualDpi));
}

}  // namespace rechnomat::platform
