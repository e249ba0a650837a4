#pragma once

#include <string>

namespace rechnomat::platform {

// Where no session bus is announced (no address in the environment and no
// bus socket in the user's runtime folder), the message-bus library would
// fork a helper to start one for the display: a daemon that outlives the
// calculator, and the window waits for it before it first paints, because
// the toolkit's accessibility bridge connects synchronously. This marks
// the bus as absent instead. Before the application object exists.
void KeepSessionBusFromAutolaunching();

// The session bus's socket in the user's runtime folder, where the
// message-bus library looks when no address is announced; empty where
// there is none.
std::string RuntimeFolderBus();

}  // namespace rechnomat::platform
