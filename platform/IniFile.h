#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace rechnomat::platform {

// A settings value that could not be written; the message names the file.
class ESettingsWriteError : public std::runtime_error {
public:
    explicit ESettingsWriteError(const std::filesystem::path& file);
};

// Integer settings in a settings file. It holds only the file's path:
// every read and write is one call of the profile functions.
class TIniFile {
public:
    explicit TIniFile(std::filesystem::path fileName) : fileName_(std::move(fileName)) {}

    const std::filesystem::path& FileName() const { return fileName_; }

    // The value, or the default when the file, section or key is missing
    // or the text is no integer (see ParseSettingsInteger).
    int ReadInteger(std::string_view section, std::string_view key, int defaultValue) const;

    // Writes the value in decimal; throws ESettingsWriteError when it fails.
    void WriteInteger(std::string_view section, std::string_view key, int value) const;

private:
    std::filesystem::path fileName_;
};

// The integer a settings text stands for: spaces, then "$" or "0x" and up to
// 32 bits of hexadecimal digits as a two's-complement pattern ("$FFFFFFFF"
// is -1), or a sign and decimal digits within 32 bits. Nothing else.
std::optional<std::int32_t> ParseSettingsInteger(std::string_view text);

}  // namespace rechnomat::platform
