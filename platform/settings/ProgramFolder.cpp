/*
 * Resolves Linux's link to the running executable, throwing if that fails.
 */
#include "platform/settings/ProgramFolder.h"

namespace rechnomat::platform {

std::filesystem::path ProgramFolder()
{
    return std::filesystem::canonical("/proc/self/exe").parent_path();
}

}  // namespace rechnomat::platform
