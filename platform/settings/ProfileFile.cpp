/*
 * Each call opens the file itself and leaves the format's rules to FindValues, Writable and
 * CopyWithValues. The single-key forms pass a span of one to the forms for several keys, and a
 * write without an `original` passes `file` twice, so reading and writing have one path each. A
 * write checks its entries before it opens the input, then copies that input with the keys set
 * into the descriptor ReplaceFileContents hands to its callback.
 */
#include "platform/settings/ProfileFile.h"

#include "platform/settings/BufferedWriter.h"
#include "platform/settings/FileContents.h"
#include "platform/settings/ProfileLine.h"
#include "platform/settings/ProfileText.h"

namespace rechnomat::platform {

std::string ReadProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                              const std::filesystem::path& file)
{
    std::optional<std::string> value = ReadProfileStrings(section, {&key, 1}, file).front();
    if (!value) {
        // Only spaces go, not tabs: "ab  " gives `end` 1 and so "ab", while a default of spaces
        // alone gives npos and so an empty string.
        const auto end = defaultValue.find_last_not_of(' ');
        value = std::string(defaultValue.substr(0, end == std::string_view::npos ? 0 : end + 1));
    }
    // TProfileLine::Value has already cut a value from the file; this cut bounds the default.
    return value->substr(0, MaxValueLength);
}

std::vector<std::optional<std::string>> ReadProfileStrings(std::string_view section,
                                                           std::span<const std::string_view> keys,
                                                           const std::filesystem::path& file)
{
    return FindValues(OpenRegularFile(file).Get(), section, keys);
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
    return WriteProfileStrings(section, entries, file, file);
}

bool WriteProfileStrings(std::string_view section, std::span<const TProfileEntry> entries,
                         const std::filesystem::path& file, const std::filesystem::path& original)
{
    if (!Writable(section, entries))
        return false;
    std::error_code error;
    const bool exists = std::filesystem::exists(file, error);
    const TDescriptor input = OpenRegularFile(exists ? file : original);
    if (exists && input.Get() < 0)
        return false;  // there, but unreadable: writing would lose what it holds
    return ReplaceFileContents(file, [&](int descriptor) {
        TBufferedWriter output(descriptor);
        // A failed copy skips the flush, and either failure is what the callback returns.
        return CopyWithValues(input.Get(), section, entries, output) && output.Flush();
    });
}

}  // namespace rechnomat::platform
