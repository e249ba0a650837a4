#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rechnomat::platform {

// The file's bytes; nothing when it is missing or cannot be read.
std::optional<std::string> ReadFileContents(const std::filesystem::path& file);

// Replaces the file's bytes, or creates it, without ever leaving a part of
// it: the bytes go to a temporary file in the same folder, reach the disk,
// and then take the file's place in one rename. A link keeps pointing at
// the file; the file keeps its permissions. False, with the file as it
// was, when the folder is missing or the file or folder cannot be written.
bool ReplaceFileContents(const std::filesystem::path& file, std::string_view bytes);

}  // namespace rechnomat::platform
