#include "tests/ui/UiTests.h"

namespace rechnomat::test {

int RunForm1Tests(int argc, char** argv);
int RunForm2Tests(int argc, char** argv);
int RunStartUpTests(int argc, char** argv);
int RunKeyboardTests(int argc, char** argv);
int RunClipboardTests(int argc, char** argv);
int RunScaleTests(int argc, char** argv);
int RunWindowMenuTests(int argc, char** argv);

int RunUiTests(int argc, char** argv)
{
    const int form1 = RunForm1Tests(argc, argv);
    const int form2 = RunForm2Tests(argc, argv);
    const int startUp = RunStartUpTests(argc, argv);
    const int keyboard = RunKeyboardTests(argc, argv);
    const int clipboard = RunClipboardTests(argc, argv);
    const int scale = RunScaleTests(argc, argv);
    const int windowMenu = RunWindowMenuTests(argc, argv);
    return form1 != 0 || form2 != 0 || startUp != 0 || keyboard != 0 || clipboard != 0 || scale != 0 ||
                   windowMenu != 0
               ? 1
               : 0;
}

}  // namespace rechnomat::test
