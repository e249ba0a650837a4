#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "win32/SettingsLocation.h"

namespace rechnomat::win32 {

// A settings value that could not be written; the message, in UTF-8,
// names the file: "Unable to write to C:\...\Rechnomat.ini".
class ESettingsWriteError : public std::runtime_error {
public:
    explicit ESettingsWriteError(const std::wstring& file);
};

// Settings in a settings file, through the system's profile functions:
// read as their texts, written as integers. It holds only where the file is.
class TIniFile {
public:
    explicit TIniFile(TSettingsLocation location) : location_(std::move(location)) {}

    const TSettingsLocation& Location() const { return location_; }

    // Sections and keys are ASCII.
    struct TEntry {
        std::string_view key;
        int value;
    };

    // The keys' texts in the order given, as far as they are ASCII (an
    // integer's are); nothing where the file, section or key is missing or
    // the text is empty, which the profile functions do not tell apart.
    std::vector<std::optional<std::string>> ReadStrings(std::string_view section,
                                                        std::span<const std::string_view> keys) const;

    // Writes the values in decimal, all in one replacement of the file, so
    // that a crash or a full disk leaves it with all of them or none; the
    // file's other lines are kept. A file written apart from where it was
    // read starts as a copy of it. Throws ESettingsWriteError when it fails.
    void WriteIntegers(std::string_view section, std::initializer_list<TEntry> entries) const;

private:
    TSettingsLocation location_;
};

}  // namespace rechnomat::win32
