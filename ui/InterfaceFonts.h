#pragma once

#include <QString>

namespace rechnomat::ui {

// The interface's faces come with the program rather than from whatever
// the machine has installed, so that it looks the same everywhere. Before
// the application object exists: limits the font configuration to the
// program's own (share/rechnomat/fonts.conf beside the program's bin/).
void UseProgramFontConfiguration(const QString& programFolder);

// After the application object exists: loads the bitmap "MS Sans Serif".
void LoadInterfaceFonts();

}  // namespace rechnomat::ui
