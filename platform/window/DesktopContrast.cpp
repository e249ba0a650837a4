#include "platform/window/DesktopContrast.h"

#include <string_view>

#include "platform/x11/SettingsManager.h"
#include "platform/x11/Xcb.h"

namespace rechnomat::platform {

namespace {

TDesktopContrast ContrastOfTheme(std::string_view themeName)
{
    if (themeName == "HighContrast")
        return TDesktopContrast::High;
    if (themeName == "HighContrastInverse")
        return TDesktopContrast::HighInverse;
    return TDesktopContrast::Usual;
}

}  // namespace

TDesktopContrast DesktopContrast()
{
    xcb_connection_t* connection = x11::ApplicationConnection();
    if (connection == nullptr)
        return TDesktopContrast::Usual;
    const x11::TSettingsManager manager = x11::AskSettingsManager(connection);
    return manager.themeName ? ContrastOfTheme(*manager.themeName) : TDesktopContrast::Usual;
}

}  // namespace rechnomat::platform
