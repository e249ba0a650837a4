#pragma once

namespace rechnomat::platform {

// Keeps the toolkit from following a scale that no screen has, and settles
// the scale once, at the start. The toolkit takes the dots per inch from
// QT_FONT_DPI, else from the X display's settings manager (its Xft/DPI),
// else from the X resource Xft.dpi; any program on the display can set the
// last two. One outside 48 to 384 (half to four times the usual 96) is
// replaced by 96. Where a settings manager runs and the program is to run
// on X11, the scale it starts with is kept: the toolkit would follow the
// manager's later changes only half-way (its windows keep their pixels
// while their places are counted anew), absurd ones among them. The
// toolkit reads the setting as the application object is made, so this
// comes before it, once the window system is chosen.
void KeepScaleWithinScreens();

}  // namespace rechnomat::platform
