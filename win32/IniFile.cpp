#include "win32/IniFile.h"

#include <windows.h>

#include <string>

#include "win32/FilePaths.h"
#include "win32/NewFile.h"
#include "win32/WideText.h"

namespace rechnomat::win32 {

namespace {

// The profile reader's buffer: a longer value is cut there.
constexpr DWORD ValueBufferSize = 1024;

std::wstring ProfileString(std::string_view section, std::string_view key, const std::wstring& file)
{
    std::wstring value(ValueBufferSize, L'\0');
    const DWORD length = GetPrivateProfileStringW(WideOfUtf8(section).c_str(), WideOfUtf8(key).c_str(), L"",
                                                  value.data(), ValueBufferSize, file.c_str());
    value.resize(length);
    return value;
}

// The integer rule reads bytes; a character beyond ASCII is no digit, sign
// or space there, and stays one that is none of them.
std::string AsciiOf(std::wstring_view text)
{
    std::string ascii;
    for (const wchar_t c : text)
        ascii.push_back(c < 0x80 ? static_cast<char>(c) : '\x7F');
    return ascii;
}

// A file of its own in the folder of the file it will replace, so that
// the replacement is a rename within one volume.
std::wstring NewFileBeside(const std::wstring& file)
{
    const std::optional<std::wstring> copy = CreateNewFile(FolderOf(file));
    if (!copy)
        throw ESettingsWriteError(file);
    return *copy;
}

bool WriteEntries(std::string_view section, std::initializer_list<TIniFile::TEntry> entries, const std::wstring& file)
{
    for (const TIniFile::TEntry& entry : entries) {
        if (!WritePrivateProfileStringW(WideOfUtf8(section).c_str(), WideOfUtf8(entry.key).c_str(),
                                        std::to_wstring(entry.value).c_str(), file.c_str()))
            return false;
    }
    // Whatever the system still holds of the file goes to it now.
    WritePrivateProfileStringW(nullptr, nullptr, nullptr, file.c_str());
    return true;
}

}  // namespace

ESettingsWriteError::ESettingsWriteError(const std::wstring& file)
    : std::runtime_error("Unable to write to " + Utf8Of(file))
{
}

std::vector<std::optional<std::string>> TIniFile::ReadStrings(std::string_view section,
                                                              std::span<const std::string_view> keys) const
{
    std::vector<std::optional<std::string>> texts;
    for (const std::string_view key : keys) {
        const std::wstring text = ProfileString(section, key, location_.read);
        texts.push_back(text.empty() ? std::nullopt : std::optional(AsciiOf(text)));
    }
    return texts;
}

// The values go into a copy of the file, which then replaces it whole.
void TIniFile::WriteIntegers(std::string_view section, std::initializer_list<TEntry> entries) const
{
    if (location_.write != location_.read)
        MakeFolders(FolderOf(location_.write));
    const std::wstring copy = NewFileBeside(location_.write);
    // A copy of a read-only file would be read-only too.
    const bool written =
        (!FileExists(location_.read) || CopyFileW(location_.read.c_str(), copy.c_str(), FALSE)) &&
        SetFileAttributesW(copy.c_str(), FILE_ATTRIBUTE_NORMAL) && WriteEntries(section, entries, copy) &&
        MoveFileExW(copy.c_str(), location_.write.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!written) {
        DeleteFileW(copy.c_str());
        throw ESettingsWriteError(location_.write);
    }
}

}  // namespace rechnomat::win32
