#pragma once

namespace rechnomat::ui {

// The interface's faces are built into the program rather than taken from
// whatever the machine has installed, so that it looks the same everywhere
// and wherever the program is copied to.

// Before the application object exists: a font configuration made in
// memory, empty, in place of the machine's, so that the toolkit finds the
// program's faces alone and no font file or configuration file is read.
void UseOnlyProgramFonts();

// After the application object exists: loads the faces, each of the bitmap
// "MS Sans Serif" strikes the interface draws with, Liberation Sans and
// Liberation Sans Narrow.
void LoadInterfaceFonts();

}  // namespace rechnomat::ui
