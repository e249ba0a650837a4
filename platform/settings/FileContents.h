#pragma once

#include <filesystem>
#include <functional>

#include "platform/settings/Descriptor.h"

namespace rechnomat::platform {

// The file open for reading, when it is a regular file that can be read;
// a negative descriptor when it is missing or cannot be read.
TDescriptor OpenRegularFile(const std::filesystem::path& file);

// Replaces the file's bytes, or creates it, without ever leaving a part of
// it: `write` writes the new bytes to a temporary file in the same folder,
// which reaches the disk and then takes the file's place in one rename. A
// link keeps pointing at the file; the file keeps its permissions. False,
// with the file as it was, when the folder is missing, the file or folder
// cannot be written, or `write` returns false.
bool ReplaceFileContents(const std::filesystem::path& file, const std::function<bool(int descriptor)>& write);

}  // namespace rechnomat::platform
