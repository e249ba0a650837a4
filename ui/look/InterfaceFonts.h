#pragma once

#include <QString>

#include <thread>

namespace rechnomat::ui {

// The interface's faces come with the program rather than from whatever
// the machine has installed, so that it looks the same everywhere. Before
// the application object exists: limits the font configuration to the
// program's own (share/rechnomat/fonts.conf beside the program's bin/).
void UseProgramFontConfiguration(const QString& programFolder);

// Reads that configuration on a second core while the toolkit connects to
// the display; join the thread before LoadInterfaceFonts.
std::jthread PrepareFontConfiguration();

// After the application object exists: loads the bitmap "MS Sans Serif",
// each of the strikes the interface draws with.
void LoadInterfaceFonts();

}  // namespace rechnomat::ui
