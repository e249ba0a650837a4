#include "tests/ui/UiTests.h"

#include <cstdio>
#include <string_view>
#include <vector>

namespace rechnomat::test {

int RunForm1Tests(int argc, char** argv);
int RunForm2Tests(int argc, char** argv);
int RunStartUpTests(int argc, char** argv);
int RunKeyboardTests(int argc, char** argv);
int RunClipboardTests(int argc, char** argv);
int RunScaleTests(int argc, char** argv);
int RunWindowMenuTests(int argc, char** argv);
int RunPicturesTests(int argc, char** argv);
int RunSpeechTests(int argc, char** argv);

namespace {

struct TTestClass {
    std::string_view name;
    int (*run)(int argc, char** argv);
};

constexpr TTestClass TestClasses[] = {
    {"Form1", RunForm1Tests},           {"Form2", RunForm2Tests},         {"StartUp", RunStartUpTests},
    {"Keyboard", RunKeyboardTests},     {"Clipboard", RunClipboardTests}, {"Scale", RunScaleTests},
    {"WindowMenu", RunWindowMenuTests}, {"Pictures", RunPicturesTests},   {"Speech", RunSpeechTests},
};

}  // namespace

int RunUiTests(int argc, char** argv)
{
    if (argc >= 2) {
        for (const TTestClass& testClass : TestClasses) {
            if (testClass.name == argv[1]) {
                std::vector<char*> arguments{argv[0]};
                arguments.insert(arguments.end(), argv + 2, argv + argc);
                return testClass.run(static_cast<int>(arguments.size()), arguments.data());
            }
        }
    }
    std::fprintf(stderr, "usage: %s CLASS [Qt Test options]; CLASS is one of:", argv[0]);
    for (const TTestClass& testClass : TestClasses)
        std::fprintf(stderr, " %.*s", static_cast<int>(testClass.name.size()), testClass.name.data());
    std::fprintf(stderr, "\n");
    return 2;
}

}  // namespace rechnomat::test
