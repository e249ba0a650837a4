#pragma once

namespace rechnomat::test {

// Runs the window test class that argv[1] names (Form1, Keyboard, …) with
// the Qt Test options after it; non-zero when a test failed.
int RunUiTests(int argc, char** argv);

}  // namespace rechnomat::test
