/*
 * Chooses paths only, creating neither folder nor file: beside the program where access() grants
 * writing, otherwise in the user's store.
 */
#include "platform/settings/SettingsLocation.h"

#include <unistd.h>

#include <cstdlib>

namespace rechnomat::platform {

namespace {

std::filesystem::path UserConfigFolder()
{
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    // A relative or empty value is passed over in favour of HOME, so the store doesn't depend on
    // the current folder.
    if (configHome != nullptr && *configHome == '/')
        return configHome;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : "/") / ".config";
}

}  // namespace

TSettingsLocation SettingsLocation(const std::filesystem::path& programFolder, std::string_view fileName)
{
    if (::access(programFolder.c_str(), W_OK) == 0)
        return programFolder / fileName;
    return UserStoreLocation(programFolder, fileName);
}

TSettingsLocation UserStoreLocation(const std::filesystem::path& programFolder, std::string_view fileName)
{
    const std::filesystem::path user = UserConfigFolder() / "rechnomat" / fileName;
    std::error_code error;
    // If the check itself fails, the user's file counts as absent and reading falls back to the
    // program's folder.
    return {std::filesystem::exists(user, error) ? user : programFolder / fileName, user};
}

}  // namespace rechnomat::platform
