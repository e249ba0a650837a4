#include "win32/Application.h"

#include <objbase.h>

#include "win32/ApplicationTitle.h"
#include "win32/LocaleSeparator.h"
#include "win32/WindowClass.h"

namespace rechnomat::win32 {

namespace {

constexpr wchar_t ApplicationClass[] = L"TApplication";

}  // namespace

// The thread is a COM apartment: a screen reader's questions to the
// controls and their answers pass through COM.
TApplication::TApplication(HINSTANCE instance) : instance_(instance), separator_(ReadLocaleSeparator())
{
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    RegisterWindowClass(instance, ApplicationClass, WindowProcedure);
    window_ =
        CreateWindowExW(0, ApplicationClass, ApplicationTitle, WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance, this);
}

TApplication::~TApplication()
{
    DestroyWindow(window_);
    UnregisterClassW(ApplicationClass, instance_);
    CoUninitialize();
}

int TApplication::Run()
{
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        const bool key = message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
        if (key && keyPreview_ && keyPreview_(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

LRESULT CALLBACK TApplication::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* application = WindowObject<TApplication>(window, message, lParam);
    if (message == WM_SETTINGCHANGE && application != nullptr)
        application->SettingsChanged();
    return DefWindowProcW(window, message, wParam, lParam);
}

void TApplication::SettingsChanged()
{
    const char32_t separator = ReadChangedLocaleSeparator();
    if (separator == separator_)
        return;
    separator_ = separator;
    if (separatorChange_)
        separatorChange_(separator);
}

}  // namespace rechnomat::win32
