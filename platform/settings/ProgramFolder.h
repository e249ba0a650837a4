#pragma once

#include <filesystem>

namespace rechnomat::platform {

// The folder of the running program file, links resolved: where its
// settings file lives, whatever the current folder.
std::filesystem::path ProgramFolder();

}  // namespace rechnomat::platform
