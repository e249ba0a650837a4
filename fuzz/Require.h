#pragma once

#include <cstdio>
#include <cstdlib>

namespace rechnomat::fuzz {

// Stops the run, so that the fuzzer keeps the input, when a property fails.
inline void Require(bool holds, const char* property)
{
    if (holds)
        return;
    std::fprintf(stderr, "property failed: %s\n", property);
    std::abort();
}

}  // namespace rechnomat::fuzz
