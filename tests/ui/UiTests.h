#pragma once

#include <span>
#include <string_view>

namespace rechnomat::test {

// A window test class: its name and what runs it with the Qt Test options.
struct TUiTestClass {
    std::string_view name;
    int (*run)(int argc, char** argv);
};

// Those of the list in tests/CMakeLists.txt, from which it is made.
extern const std::span<const TUiTestClass> UiTestClasses;

// Runs the window test class that argv[1] names (Form1, Keyboard, …) with
// the Qt Test options after it; non-zero when a test failed.
int RunUiTests(int argc, char** argv);

}  // namespace rechnomat::test
