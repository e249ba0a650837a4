#include "win32/ErrorReport.h"

#include <windows.h>

#include <string>

#include "win32/ApplicationTitle.h"
#include "win32/StayOnTopPause.h"

namespace rechnomat::win32 {

// Task-modal without an owner: the system disables every window of the
// thread while the box is shown, as it does for a modal window.
void ShowErrorReport(std::wstring_view text)
{
    ReleaseCapture();
    const HWND active = GetActiveWindow();
    const TStayOnTopPause belowTheReport;
    MessageBoxW(nullptr, std::wstring(text).c_str(), ApplicationTitle, MB_OK | MB_ICONERROR | MB_TASKMODAL);
    if (active != nullptr && IsWindow(active))
        SetActiveWindow(active);
}

}  // namespace rechnomat::win32
