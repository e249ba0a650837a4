// Rechnomat: the program body.

#include <memory>
#include <new>
#include <optional>

#include "app/CommandLine.h"
#include "engine/Arithmetic.h"
#include "platform/AccessibilityBus.h"
#include "platform/Application.h"
#include "platform/LocaleDecimalSeparator.h"
#include "platform/ProcessLimits.h"
#include "platform/SessionBus.h"
#include "platform/SessionManager.h"
#include "platform/StandardStreams.h"
#include "platform/StartFailure.h"
#include "platform/WriteSignals.h"
#include "platform/settings/ProgramFolder.h"
#include "platform/settings/SettingsLocation.h"
#include "platform/window/DisplayScale.h"
#include "platform/window/WindowSystem.h"
#include "ui/FailureReport.h"
#include "ui/StartUp.h"

using namespace rechnomat;

namespace {

// The start, step by step; each step needs the ones before it, and the
// reason for its place is given with it (docs/architecture.md follows the
// same steps).
int Run(char** argv, platform::TStartFailureReport& startFailure)
{
    // The floating-point unit as the engine computes: 64-bit significand,
    // rounding to nearest, no traps.
    ResetFloatEnvironment();
    // A closed pipe or a file-size limit makes a write fail, not the program.
    platform::IgnoreWriteSignals();
    // No session bus is started for the program where none is announced.
    platform::KeepSessionBusFromAutolaunching();
    // The accessibility bus is asked now, in the background, with a bound.
    platform::TAccessibilityBusCheck accessibilityBus;
    // The locale's separator, which the calculator is made with.
    const char32_t separator = platform::ReadLocaleSeparator();
    // An X or a Wayland display that answers in time, else one line and out.
    auto windowSystem = std::make_unique<platform::TWindowSystemChoice>();
    if (!windowSystem->Found())
        platform::EndStart("cannot open its window: " + platform::WindowSystemsTried());
    // The scale the window starts with, within reason, kept: the toolkit
    // reads it as the application object is made.
    platform::KeepScaleWithinScreens();
    // A session manager that does not answer is left out of the toolkit's start.
    platform::LeaveOutSilentSessionManager();
    // So is an accessibility bus that has not answered by now.
    accessibilityBus.KeepToolkitFromSilentBuses();
    // The program's own faces and no desktop settings, before the toolkit reads them.
    ui::PrepareApplication();
    // The toolkit, with the error report for what a handler leaves uncaught.
    int argumentCount = 1;  // the rest of the command line is not read
    platform::TApplication application(argumentCount, argv, ui::ReportUnhandledFailure);
    // The display asked at the start is the toolkit's now.
    windowSystem.reset();
    // The title, the faces, the look, the icon and what screen readers read.
    ui::SetUpApplication(application);
    // The main window with its stored place, and the About dialog, hidden.
    ui::TWindows windows(platform::SettingsLocation(platform::ProgramFolder(), "Rechnomat.ini"), separator);
    windows.Form1.show();
    windows.Form1.activateWindow();  // also where no window manager activates it
    // The window is shown: later failures are the toolkit's own.
    startFailure.Dismiss();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv)
{
    // Standard streams that came closed are /dev/null, before a file is opened.
    platform::OpenClosedStandardStreams();
    // Answered before the toolkit starts, which opens no window for them.
    if (const std::optional<int> answered = app::AnswerCommandLine(argc, argv))
        return *answered;
    platform::TStartFailureReport startFailure;
    platform::SettleProcessLimits();
    return platform::RunWithStackRoom([&] {
        try {
            return Run(argv, startFailure);
        } catch (const std::bad_alloc&) {
            // Where no handler of the message loop reports it: at the start.
            platform::EndStart("cannot start: " + platform::NoMemoryCause());
        }
    });
}
