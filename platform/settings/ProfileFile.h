#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rechnomat::platform {

// Settings files in the INI text format, read and written by the rules
// settings files of this format have everywhere they are shared, so that
// one written elsewhere reads the same here:
//
//   ; a comment            lines before the first section belong to none
//   [Window]               section and key names ignore case and blanks
//   Left = "120"           reads as 120: value trimmed, one quote pair off
//
// Nothing is cached: every call reads the file anew, in one pass that
// holds no more of it than a buffer's worth, however large the file or its
// lines. Bytes the call does not change stay exactly as they were.

// The value of `key` in the first `section` of the file; `defaultValue`
// (trailing spaces removed) when the file, section or key is missing. At
// most 1023 characters.
std::string ReadProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                              const std::filesystem::path& file);

// The values of several keys of the first `section`, as ReadProfileString
// gives them but nothing where it gives the default, from one read of the
// file (up to the end of that section at most).
std::vector<std::optional<std::string>> ReadProfileStrings(std::string_view section,
                                                           std::span<const std::string_view> keys,
                                                           const std::filesystem::path& file);

// Sets `key` to `value` in the first `section`, adding the key after the
// section's last entry, or the section at the end of the file, as needed.
// The file is replaced through a temporary file in its folder, so a crash
// leaves the old or the new file, never a part. False, with the file
// untouched, when it cannot be written or the names or value would break
// the format (line breaks, "]" in a section, "=" in a key, a tab at either
// end of a name, which would keep the key from being read back).
bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value,
                        const std::filesystem::path& file);

struct TProfileEntry {
    std::string_view key;
    std::string value;
};

// Sets several keys of one section in one replacement of the file: the
// bytes are those of writing them one after the other, but the file is
// never left with only some of them. False, with the file untouched, where
// any one of the writes would fail.
bool WriteProfileStrings(std::string_view section, std::span<const TProfileEntry> entries,
                         const std::filesystem::path& file);

// The same, where a `file` not there yet starts as a copy of `original`
// (as none, where that cannot be read).
bool WriteProfileStrings(std::string_view section, std::span<const TProfileEntry> entries,
                         const std::filesystem::path& file, const std::filesystem::path& original);

}  // namespace rechnomat::platform
