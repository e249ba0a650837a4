#pragma once

#include <string>

namespace rechnomat::win32 {

// Where the settings file is read and where it is written: the same file
// for a program whose folder can be written.
struct TSettingsLocation {
    std::wstring read;
    std::wstring write;
};

inline constexpr wchar_t SettingsFileName[] = L"Rechnomat.ini";

// The settings file beside the program. A program in a folder the user
// cannot write (installed under Program Files) keeps it in the user's
// roaming application data instead, %APPDATA%\Rechnomat, so that the
// settings still persist: written there, and read from there once it
// exists, else from beside the program (which may bring a file of
// defaults). Without a manifest the system would let a 32-bit program
// write to Program Files and redirect the file into a store of its own;
// the program's manifest turns that off.
TSettingsLocation SettingsLocation(const std::wstring& programFolder);

// The same for a given user's folder, whatever the program folder's
// permissions; for SettingsLocation and its tests.
TSettingsLocation UserStoreLocation(const std::wstring& programFolder, const std::wstring& userFolder);

// Whether a file can be made in the folder: tried, since only the system's
// access check tells.
bool CanWriteIn(const std::wstring& folder);

// The folder of the running program's file.
std::wstring ProgramFolder();

}  // namespace rechnomat::win32
