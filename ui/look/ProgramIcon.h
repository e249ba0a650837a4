#pragma once

#include <QIcon>

namespace rechnomat::ui {

// The program's icon: an abacus, 32 × 32 and 16 × 16 in 16 colours.
QIcon ProgramIcon();

}  // namespace rechnomat::ui
