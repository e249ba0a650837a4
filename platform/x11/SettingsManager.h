#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct xcb_connection_t;

namespace rechnomat::platform::x11 {

// The display's XSETTINGS manager (the desktop's settings daemon), as the
// toolkit asks it when it starts. Where one runs, the toolkit takes its
// Xft/DPI over the Xft.dpi resource, and follows its changes while it runs.
struct TSettingsManager {
    bool runs = false;
    // In 1024ths of a dot per inch (98304 for 96), where it publishes one
    // that reads as a number.
    std::optional<std::int32_t> xftDpi;
    // The theme it names for the desktop's programs (Net/ThemeName).
    std::optional<std::string> themeName;
};

// The manager of the display's first screen, asked on `connection`.
TSettingsManager AskSettingsManager(xcb_connection_t* connection);

// The Xft/DPI an _XSETTINGS_SETTINGS property holds, read as the toolkit
// reads it: in the byte order the property states, the newest of the
// settings of that name (by their serials), an integer or a decimal text;
// the settings before one that runs past the end only. Nothing where there
// is none, or the one found is of another kind (a colour).
std::optional<std::int32_t> XftDpiSetting(std::string_view property);

// The Net/ThemeName the property holds, read in the same way: a text.
std::optional<std::string> ThemeNameSetting(std::string_view property);

}  // namespace rechnomat::platform::x11
