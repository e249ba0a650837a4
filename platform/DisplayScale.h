#pragma once

namespace rechnomat::platform {

// Keeps the toolkit from following a scale that no screen has: an X
// resource Xft.dpi (which any program on the display can set) or a
// QT_FONT_DPI outside 48 to 384 dots per inch (half to four times the
// usual 96) is replaced by 96. The toolkit reads the setting once, as the
// application object is made, so this comes before it.
void KeepScaleWithinScreens();

}  // namespace rechnomat::platform
