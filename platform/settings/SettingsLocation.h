#pragma once

#include <filesystem>
#include <string_view>

namespace rechnomat::platform {

// Where a settings file is read and where it is written; the same file
// for a program whose folder can be written.
struct TSettingsLocation {
    TSettingsLocation(std::filesystem::path file) : read(file), write(std::move(file)) {}
    TSettingsLocation(std::filesystem::path readFrom, std::filesystem::path writeTo)
        : read(std::move(readFrom)), write(std::move(writeTo))
    {
    }

    std::filesystem::path read;
    std::filesystem::path write;
};

// The settings file `fileName` beside the program. A program in a folder
// the user cannot write (an installed one, in /usr/bin) keeps it in the
// user's own store instead, $XDG_CONFIG_HOME/rechnomat (~/.config/rechnomat),
// so that the settings still persist: it is written there and read from
// there once it exists, else from beside the program (which may bring a
// file of defaults).
TSettingsLocation SettingsLocation(const std::filesystem::path& programFolder, std::string_view fileName);

// The redirected location alone, whatever the folder's permissions.
TSettingsLocation UserStoreLocation(const std::filesystem::path& programFolder, std::string_view fileName);

}  // namespace rechnomat::platform
