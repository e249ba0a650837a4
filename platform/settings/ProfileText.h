#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings/BufferedWriter.h"
#include "platform/settings/ProfileFile.h"

namespace rechnomat::platform {

// The INI format's rules over a settings file, read in one pass from the
// descriptor `input` (negative where there is no file), a buffer's worth
// at a time: lines end in CR LF, LF or CR; a UTF-8 mark is skipped and
// kept; a UTF-16 file is neither read nor written. The caller's names lose
// the spaces around them.

// The value of each key's first entry in the first `section` (see
// TProfileLine::Value); nothing where the section or key is missing or the
// file is UTF-16. The file is read up to the end of that section at most.
std::vector<std::optional<std::string>> FindValues(int input, std::string_view section,
                                                   std::span<const std::string_view> keys);

// Whether the entries can be written without breaking the format: no line
// break anywhere, no "]" in the section, no "=" in a key or ";" or "[" at
// its start, neither name empty or with a tab at either end (which the
// file's names lose, so that the key would never be read back).
bool Writable(std::string_view section, std::span<const TProfileEntry> entries);

// Copies the file to `output` with the keys set, as writing them one after
// the other would: a key's first entry in the first `section` rewritten,
// with the key as the file spells it and the line's own line break; or a
// line added after the section's last line that is no blank or comment; or
// the section added at the end of the file. Every other byte stays. False
// for a UTF-16 file or when a read fails.
bool CopyWithValues(int input, std::string_view section, std::span<const TProfileEntry> entries,
                    TBufferedWriter& output);

}  // namespace rechnomat::platform
