#pragma once

#include <string>
#include <string_view>

namespace rechnomat::win32 {

// File paths as the Windows API takes them, in UTF-16. (std::filesystem
// would do, but its conversions bring the C++ library's locales and streams
// into the program: a million bytes of its 1.4 MB.)

// The file of that name in the folder.
std::wstring PathIn(std::wstring_view folder, std::wstring_view name);

// The folder a file lies in: the path up to its last separator.
std::wstring FolderOf(std::wstring_view file);

bool FileExists(const std::wstring& file);

// Makes the folder and those above it that are missing; whether it is
// there afterwards.
bool MakeFolders(const std::wstring& folder);

// A path in UTF-8, as the program's messages are written.
std::string Utf8Of(std::wstring_view path);

}  // namespace rechnomat::win32
