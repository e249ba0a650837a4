#pragma once

namespace rechnomat::platform {

// What the desktop asks of its programs' colours: their usual ones, or high
// contrast, dark on light or light on dark.
enum class TDesktopContrast { Usual, High, HighInverse };

// Asked of the X display's settings manager, by the theme it names for the
// programs (XSETTINGS Net/ThemeName): GNOME's settings daemon names
// HighContrast while its high-contrast setting is on; HighContrastInverse
// is its theme of light on dark. Where no settings
// manager runs, or the program does not run on X11: the usual colours.
// The X server answers for the manager, which cannot hold the start back.
// Once the application object exists.
TDesktopContrast DesktopContrast();

}  // namespace rechnomat::platform
