// The Windows program's body: the floating-point environment and the
// application first, then the main window (which readies the calculator
// and takes its stored place as it is made) and the About dialog, and the
// message loop until the main window closes.
#include <windows.h>

#include "engine/Arithmetic.h"
#include "win32/Application.h"
#include "win32/Unit1.h"
#include "win32/Unit2.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand)
{
    using namespace rechnomat;
    ResetFloatEnvironment();
    win32::TApplication application(instance);
    win32::TForm1 form1(application);
    // Owned by the application's window, as every window of the program but
    // the main one, which under Wine could not stay on top again above a
    // window it owns once the dialog has been shown.
    win32::TForm2 form2(instance, application.Handle());
    form1.SetAboutDialog(&form2);
    form1.Show(showCommand);
    return application.Run();
}
