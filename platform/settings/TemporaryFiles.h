#pragma once

#include <filesystem>
#include <optional>

#include "platform/settings/Descriptor.h"

namespace rechnomat::platform {

// The temporary files a replacement of `target` writes first: hidden
// names beside it, ".<name>.XXXXXX". Each is locked for as long as the
// process that writes it lives, so that a file nobody holds locked was
// left by a write that died before its rename.
struct TTemporaryFile {
    TDescriptor descriptor;
    std::filesystem::path path;
};

// A new, empty, locked temporary file for `target`; nothing when the
// folder cannot be written.
std::optional<TTemporaryFile> CreateTemporaryFile(const std::filesystem::path& target);

// Removes the temporary files of `target` that no living write holds.
void RemoveAbandonedTemporaryFiles(const std::filesystem::path& target);

}  // namespace rechnomat::platform
