#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/x11/SettingsManager.h"

namespace rechnomat::platform::x11 {

// Sets up the toolkit's X11 platform before the application object: no
// shared-memory images. Their segments come from the X server as file
// descriptors passed over the connection; under a flood of events that
// passing fails and takes the connection down. A window of 127 pixels gains
// nothing from them.
void PrepareToolkit();

// Whether a compositing manager runs on the application's X display.
bool CompositingManagerRuns();

// What the toolkit reads of the scale from the display's first screen as
// it starts: each value of the X resource Xft.dpi, in order (the lines
// "Xft.dpi:\tvalue" xrdb puts there), and the settings manager. Nothing
// where the display does not answer within `answerTime`.
struct TScaleSettings {
    std::vector<std::string> xftDpiResources;
    TSettingsManager settingsManager;
};
TScaleSettings ScaleSettings(std::chrono::milliseconds answerTime);

}  // namespace rechnomat::platform::x11
