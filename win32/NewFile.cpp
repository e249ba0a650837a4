#include "win32/NewFile.h"

#include <windows.h>

#include <string>

#include "win32/FilePaths.h"

namespace rechnomat::win32 {

// Named after the process and a count, so that no two copies of the
// program choose the same name; a name some file has already is skipped.
std::optional<std::wstring> CreateNewFile(const std::wstring& folder)
{
    static unsigned count = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::wstring file = PathIn(
            folder, L"Rechnomat." + std::to_wstring(GetCurrentProcessId()) + L"." + std::to_wstring(++count) + L".tmp");
        const HANDLE handle =
            CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            CloseHandle(handle);
            return file;
        }
        if (GetLastError() != ERROR_FILE_EXISTS)
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace rechnomat::win32
