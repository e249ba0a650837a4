/*
 * Disables the session bus through its address variable when neither the environment nor the
 * runtime folder offers one.
 */
#include "platform/SessionBus.h"

#include <sys/stat.h>

#include <cstdlib>

namespace rechnomat::platform {

namespace {

bool IsSet(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

std::string RuntimeFolderBus()
{
    if (!IsSet("XDG_RUNTIME_DIR"))
        return {};
    const std::string socket = std::string(std::getenv("XDG_RUNTIME_DIR")) + "/bus";
    struct stat status = {};
    // Only a socket counts; a plain file of that name gives the empty string.
    return ::stat(socket.c_str(), &status) == 0 && S_ISSOCK(status.st_mode) ? socket : std::string();
}

void KeepSessionBusFromAutolaunching()
{
    // An empty address counts as unset, so setenv must overwrite.
    if (!IsSet("DBUS_SESSION_BUS_ADDRESS") && RuntimeFolderBus().empty())
        ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

}  // namespace rechnomat::platform
