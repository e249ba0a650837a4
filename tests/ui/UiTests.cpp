/*
 * Runs the one test class named by the first argument. Without a known name it lists the names on
 * stderr and returns 2.
 */
#include "tests/ui/UiTests.h"

#include <cstdio>
#include <vector>

namespace rechnomat::test {

int RunUiTests(int argc, char** argv)
{
    if (argc >= 2) {
        for (const TUiTestClass& testClass : UiTestClasses) {
            if (testClass.name == argv[1]) {
                // The class name is taken out, as Qt Test would not know it: "tests Keyboard -v2"
                // is passed on as "tests -v2".
                std::vector<char*> arguments{argv[0]};
                arguments.insert(arguments.end(), argv + 2, argv + argc);
                return testClass.run(static_cast<int>(arguments.size()), arguments.data());
            }
        }
    }
    std::fprintf(stderr, "usage: %s CLASS [Qt Test options]; CLASS is one of:", argv[0]);
    // A string_view need not end in a null character, so the length is passed with %.*s.
    for (const TUiTestClass& testClass : UiTestClasses)
        std::fprintf(stderr, " %.*s", static_cast<int>(testClass.name.size()), testClass.name.data());
    std::fprintf(stderr, "\n");
    return 2;
}

}  // namespace rechnomat::test
