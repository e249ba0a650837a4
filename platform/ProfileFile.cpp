#include "platform/ProfileFile.h"

#include "platform/FileContents.h"
#include "platform/ProfileText.h"

namespace rechnomat::platform {

namespace {

// A value read is cut to 1023 characters (a buffer of 1024 with its NUL),
// so that a huge line costs no more than a short one.
constexpr std::size_t MaxValueLength = 1023;

}  // namespace

std::string ReadProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                              const std::filesystem::path& file)
{
    std::optional<std::string> value;
    if (const std::optional<std::string> bytes = ReadFileContents(file))
        value = TProfileText(*bytes).Value(section, key);
    if (!value) {
        const auto end = defaultValue.find_last_not_of(' ');
        value = std::string(defaultValue.substr(0, end == std::string_view::npos ? 0 : end + 1));
    }
    return value->substr(0, MaxValueLength);
}

bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value,
                        const std::filesystem::path& file)
{
    const TProfileEntry entry{key, std::string(value)};
    return WriteProfileStrings(section, {&entry, 1}, file);
}

bool WriteProfileStrings(std::string_view section, std::span<const TProfileEntry> entries,
                         const std::filesystem::path& file)
{
    std::optional<std::string> bytes = ReadFileContents(file);
    std::error_code error;
    if (!bytes && std::filesystem::exists(file, error))
        return false;  // there, but unreadable: writing would lose what it holds
    for (const TProfileEntry& entry : entries) {
        bytes = TProfileText(bytes.value_or("")).WithValue(section, entry.key, entry.value);
        if (!bytes)
            return false;
    }
    return ReplaceFileContents(file, bytes.value_or(""));
}

}  // namespace rechnomat::platform
