#include "platform/WriteSignals.h"

#include <csignal>

namespace rechnomat::platform {

void IgnoreWriteSignals()
{
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace rechnomat::platform
