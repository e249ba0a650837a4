#include "platform/ClosedPipes.h"

#include <csignal>

namespace rechnomat::platform {

void IgnoreClosedPipes()
{
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace rechnomat::platform
