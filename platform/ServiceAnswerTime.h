#pragma once

#include <chrono>

namespace rechnomat::platform {

// The longest the start waits for a desktop service to answer (the session
// manager, the accessibility buses): a healthy one answers within a few
// milliseconds, and the toolkit left to itself would wait 25 seconds, or
// for good.
inline constexpr std::chrono::milliseconds ServiceAnswerTime{400};

}  // namespace rechnomat::platform
