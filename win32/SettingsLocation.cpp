#include "win32/SettingsLocation.h"

#include <windows.h>
// After windows.h, whose types they use.
#include <knownfolders.h>
#include <shlobj.h>

#include <string>

#include "win32/FilePaths.h"
#include "win32/NewFile.h"

namespace rechnomat::win32 {

namespace {

std::wstring UserFolder()
{
    wchar_t* roaming = nullptr;
    std::wstring folder;
    if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &roaming) == S_OK)
        folder = PathIn(roaming, L"Rechnomat");
    CoTaskMemFree(roaming);
    return folder;
}

}  // namespace

TSettingsLocation SettingsLocation(const std::wstring& programFolder)
{
    const std::wstring beside = PathIn(programFolder, SettingsFileName);
    if (CanWriteIn(programFolder))
        return {beside, beside};
    const std::wstring user = UserFolder();
    if (user.empty())
        return {beside, beside};
    return UserStoreLocation(programFolder, user);
}

TSettingsLocation UserStoreLocation(const std::wstring& programFolder, const std::wstring& userFolder)
{
    const std::wstring user = PathIn(userFolder, SettingsFileName);
    return {FileExists(user) ? user : PathIn(programFolder, SettingsFileName), user};
}

bool CanWriteIn(const std::wstring& folder)
{
    const std::optional<std::wstring> probe = CreateNewFile(folder);
    if (probe)
        DeleteFileW(probe->c_str());
    return probe.has_value();
}

std::wstring ProgramFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return FolderOf(path);
        }
        path.resize(2 * path.size());
    }
}

}  // namespace rechnomat::win32
