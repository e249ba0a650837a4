#include "win32/FilePaths.h"

#include <windows.h>
// After windows.h, whose types it uses.
#include <shlobj.h>

namespace rechnomat::win32 {

std::wstring PathIn(std::wstring_view folder, std::wstring_view name)
{
    std::wstring path(folder);
    if (!path.empty() && path.back() != L'\\' && path.back() != L'/')
        path += L'\\';
    return path += name;
}

std::wstring FolderOf(std::wstring_view file)
{
    const std::size_t separator = file.find_last_of(L"\\/");
    return std::wstring(separator == std::wstring_view::npos ? std::wstring_view() : file.substr(0, separator));
}

bool FileExists(const std::wstring& file)
{
    return GetFileAttributesW(file.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool MakeFolders(const std::wstring& folder)
{
    const int made = SHCreateDirectoryExW(nullptr, folder.c_str(), nullptr);
    return made == ERROR_SUCCESS || made == ERROR_ALREADY_EXISTS;
}

std::string Utf8Of(std::wstring_view path)
{
    const int length = static_cast<int>(path.size());
    std::string utf8(
        static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, path.data(), length, nullptr, 0, nullptr, nullptr)),
        '\0');
    WideCharToMultiByte(CP_UTF8, 0, path.data(), length, utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr);
    return utf8;
}

}  // namespace rechnomat::win32
