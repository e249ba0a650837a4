#pragma once

namespace rechnomat::test {

// Runs every window test class; non-zero when any failed.
int RunUiTests(int argc, char** argv);

}  // namespace rechnomat::test
