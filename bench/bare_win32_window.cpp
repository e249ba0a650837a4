// The floor of a Win32 window's start for bench/windows-startup: a window
// of the calculator's size with a few keys, the system's buttons, and
// nothing else; it ends when it is closed.
#include <windows.h>

namespace {

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"BareWindow";
    RegisterClassW(&windowClass);
    const HWND window = CreateWindowExW(0, L"BareWindow", L"Bare", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 100, 0, 127,
                                        118, nullptr, nullptr, instance, nullptr);
    const wchar_t* const keys[] = {L"7", L"8", L"9", L"+", L"="};
    int left = 2;
    for (const wchar_t* key : keys) {
        CreateWindowExW(0, L"BUTTON", key, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, left, 20, 21, 16, window, nullptr,
                        instance, nullptr);
        left += 23;
    }
    ShowWindow(window, showCommand);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
