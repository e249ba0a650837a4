// The tests' probe of the Windows programs' windows, run in their Wine
// session beside them: it finds a top-level window by its class, reads its
// texts, places, styles and focus as the system keeps them, and presses
// its buttons and closes or moves it as a user would. One fact a line, in
// UTF-8; the exit status is 1 where the window is not found in time.
//   probe read CLASS        the window and each of its controls, their
//                           places in its client area, whose top-left
//                           corner on the screen is its "origin"
//   probe enabled CLASS     whether the window, shown or not, takes input
//   probe click CLASS ID    presses the button of that control identifier
//   probe close CLASS       the close box's command
//   probe move CLASS X Y    moves the window's top-left corner
//   probe region CLASS      the window's region: its box and whether each
//                           corner's pixel and the middle are in it
//   probe accessible CLASS  each control's MSAA name, role and whether it
//                           is left out (invisible)
//   probe names CLASS SECONDS   the name changes MSAA tells of meanwhile
//   probe version FILE      a program file's version resource
//   probe icons FILE        the pictures of its icon MAINICON
#include <fcntl.h>
#include <io.h>
#include <oleacc.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Print(std::wstring_view line)
{
    std::string utf8(static_cast<std::size_t>(4 * line.size() + 1), '\0');
    const int size = WideCharToMultiByte(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), utf8.data(),
                                         static_cast<int>(utf8.size()), nullptr, nullptr);
    utf8.resize(static_cast<std::size_t>(size));
    utf8 += '\n';
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
}

std::wstring Wide(const char* text)
{
    return {text, text + std::char_traits<char>::length(text)};
}

// Asked of the window itself: GetWindowText answers another process's
// controls with nothing.
std::wstring TextOf(HWND window)
{
    std::wstring text(static_cast<std::size_t>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(text.size()), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

std::wstring ClassOf(HWND window)
{
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

std::wstring Hex(LONG_PTR value)
{
    wchar_t text[16];
    std::swprintf(text, 16, L"0x%08lX", static_cast<unsigned long>(value));
    return text;
}

// Waits up to ten seconds for a top-level window of the class, a visible
// one unless any will do.
HWND Find(const std::wstring& windowClass, bool visible)
{
    for (int i = 0; i < 200; ++i) {
        const HWND window = FindWindowW(windowClass.c_str(), nullptr);
        if (window != nullptr && (!visible || IsWindowVisible(window)))
            return window;
        Sleep(50);
    }
    return nullptr;
}

BOOL CALLBACK AddChild(HWND child, LPARAM list)
{
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
    return TRUE;
}

std::vector<HWND> Children(HWND window)
{
    std::vector<HWND> children;
    EnumChildWindows(window, AddChild, reinterpret_cast<LPARAM>(&children));
    return children;
}

// A rectangle in the window's client coordinates: "x,y w×h".
std::wstring PlaceIn(HWND parent, HWND child)
{
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return std::to_wstring(rect.left) + L"," + std::to_wstring(rect.top) + L" " +
           std::to_wstring(rect.right - rect.left) + L"x" + std::to_wstring(rect.bottom - rect.top);
}

void Read(HWND window)
{
    RECT outer{};
    GetWindowRect(window, &outer);
    RECT client{};
    GetClientRect(window, &client);
    Print(L"title " + TextOf(window));
    Print(L"place " + std::to_wstring(outer.left) + L"," + std::to_wstring(outer.top) + L" " +
          std::to_wstring(outer.right - outer.left) + L"x" + std::to_wstring(outer.bottom - outer.top));
    Print(L"client " + std::to_wstring(client.right) + L"x" + std::to_wstring(client.bottom));
    POINT origin{};
    ClientToScreen(window, &origin);
    Print(L"origin " + std::to_wstring(origin.x) + L"," + std::to_wstring(origin.y));
    Print(L"style " + Hex(GetWindowLongPtrW(window, GWL_STYLE)) + L" " + Hex(GetWindowLongPtrW(window, GWL_EXSTYLE)));
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread);
    Print(L"focus " + std::to_wstring(thread.hwndFocus != nullptr ? GetDlgCtrlID(thread.hwndFocus) : 0));
    Print(L"active " + std::wstring(thread.hwndActive == window ? L"yes" : L"no"));
    for (const HWND child : Children(window))
        Print(L"control " + std::to_wstring(GetDlgCtrlID(child)) + L" " + ClassOf(child) + L" " +
              Hex(GetWindowLongPtrW(child, GWL_STYLE)) + L" " + PlaceIn(window, child) + L" " + TextOf(child));
}

// A control among all the window's, by its identifier.
HWND ControlOf(HWND window, int identifier)
{
    for (const HWND child : Children(window)) {
        if (GetDlgCtrlID(child) == identifier)
            return child;
    }
    return nullptr;
}

void Region(HWND window)
{
    RECT outer{};
    GetWindowRect(window, &outer);
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    if (GetWindowRgn(window, region) == ERROR) {
        Print(L"region none");
        DeleteObject(region);
        return;
    }
    RECT box{};
    GetRgnBox(region, &box);
    Print(L"region " + std::to_wstring(box.left) + L"," + std::to_wstring(box.top) + L" " +
          std::to_wstring(box.right - box.left) + L"x" + std::to_wstring(box.bottom - box.top));
    const auto in = [&](int x, int y) { return std::wstring(PtInRegion(region, x, y) ? L"in" : L"out"); };
    Print(L"corners " + in(0, 0) + L" " + in(width - 1, 0) + L" " + in(0, height - 1) + L" " +
          in(width - 1, height - 1) + L" middle " + in(width / 2, height / 2));
    DeleteObject(region);
}

// A name or description of an accessible object, and the text freed.
std::wstring AccessibleName(IAccessible& accessible, const VARIANT& child)
{
    BSTR text = nullptr;
    const HRESULT result = accessible.get_accName(child, &text);
    std::wstring value = SUCCEEDED(result) && text != nullptr ? std::wstring(text) : L"";
    SysFreeString(text);
    return value;
}

// One line a control: "accessible ID ROLE|NAME" with "|invisible" for one
// left out.
void Accessible(HWND window)
{
    for (const HWND child : Children(window)) {
        IAccessible* accessible = nullptr;
        if (FAILED(AccessibleObjectFromWindow(child, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                              reinterpret_cast<void**>(&accessible)))) {
            Print(L"accessible " + std::to_wstring(GetDlgCtrlID(child)) + L" none");
            continue;
        }
        VARIANT self{};
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        const std::wstring named = AccessibleName(*accessible, self);
        VARIANT role{};
        accessible->get_accRole(self, &role);
        wchar_t roleText[64] = {};
        GetRoleTextW(role.vt == VT_I4 ? static_cast<DWORD>(role.lVal) : 0, roleText, 64);
        VARIANT state{};
        accessible->get_accState(self, &state);
        const bool invisible = state.vt == VT_I4 && (state.lVal & STATE_SYSTEM_INVISIBLE) != 0;
        Print(L"accessible " + std::to_wstring(GetDlgCtrlID(child)) + L" " + roleText + L"|" + named +
              (invisible ? L"|invisible" : L""));
        accessible->Release();
    }
}

// The name changes of the window's process, as MSAA's events tell them.
HWND watched = nullptr;

void CALLBACK NameChanged(HWINEVENTHOOK, DWORD, HWND control, LONG object, LONG child, DWORD, DWORD)
{
    if (control == nullptr || (control != watched && !IsChild(watched, control)))
        return;
    IAccessible* accessible = nullptr;
    VARIANT which{};
    if (FAILED(AccessibleObjectFromEvent(control, object, child, &accessible, &which)))
        return;
    Print(L"name " + std::to_wstring(GetDlgCtrlID(control)) + L" " + AccessibleName(*accessible, which));
    accessible->Release();
}

void Names(HWND window, int seconds)
{
    watched = window;
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, NameChanged,
                                               process, 0, WINEVENT_OUTOFCONTEXT);
    std::fflush(stdout);
    const DWORD end = GetTickCount() + static_cast<DWORD>(seconds) * 1000;
    while (GetTickCount() < end) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        std::fflush(stdout);
    }
    UnhookWinEvent(hook);
}

std::wstring Wide(const void* text)
{
    return static_cast<const wchar_t*>(text);
}

// The fixed numbers, the translation and the standard strings.
int Version(const std::wstring& file)
{
    std::vector<char> resource(GetFileVersionInfoSizeW(file.c_str(), nullptr));
    if (resource.empty() || !GetFileVersionInfoW(file.c_str(), 0, static_cast<DWORD>(resource.size()), resource.data()))
        return 1;
    void* value = nullptr;
    UINT size = 0;
    VerQueryValueW(resource.data(), L"\\", &value, &size);
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    auto numbers = [](DWORD high, DWORD low) {
        return std::to_wstring(HIWORD(high)) + L"." + std::to_wstring(LOWORD(high)) + L"." +
               std::to_wstring(HIWORD(low)) + L"." + std::to_wstring(LOWORD(low));
    };
    Print(L"fixed " + numbers(fixed->dwFileVersionMS, fixed->dwFileVersionLS) + L" " +
          numbers(fixed->dwProductVersionMS, fixed->dwProductVersionLS) + L" flags " + Hex(fixed->dwFileFlags));
    VerQueryValueW(resource.data(), L"\\VarFileInfo\\Translation", &value, &size);
    const auto* translation = static_cast<const WORD*>(value);
    wchar_t block[16];
    std::swprintf(block, 16, L"%04X%04X", translation[0], translation[1]);
    Print(L"translation " + std::wstring(block));
    for (const wchar_t* name : {L"CompanyName", L"FileDescription", L"FileVersion", L"InternalName", L"LegalCopyright",
                                L"OriginalFilename", L"ProductName", L"ProductVersion"}) {
        const std::wstring path = L"\\StringFileInfo\\" + std::wstring(block) + L"\\" + name;
        const bool found = VerQueryValueW(resource.data(), path.c_str(), &value, &size) && size > 0;
        Print(L"string " + std::wstring(name) + L" " + (found ? Wide(value) : L""));
    }
    return 0;
}

// Each picture of the icon group: its size and its colours' bits.
int Icons(const std::wstring& file)
{
    const HMODULE module = LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    const HRSRC group = module != nullptr ? FindResourceW(module, L"MAINICON", RT_GROUP_ICON) : nullptr;
    if (group == nullptr)
        return 1;
    const auto* directory = static_cast<const BYTE*>(LockResource(LoadResource(module, group)));
    const int count = directory[4] | (directory[5] << 8);
    for (int i = 0; i < count; ++i) {
        const BYTE* entry = directory + 6 + 14 * i;
        Print(L"icon " + std::to_wstring(entry[0]) + L"x" + std::to_wstring(entry[1]) + L" " +
              std::to_wstring(entry[6] | (entry[7] << 8)) + L" bits");
    }
    return 0;
}

int Usage()
{
    std::fputs(
        "usage: probe read|enabled|click|close|move|region|accessible|names CLASS [ID | X Y | SECONDS]"
        " | probe version|icons FILE\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    _setmode(_fileno(stdout), _O_BINARY);
    // The accessible objects of another process come through COM.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (argc < 3)
        return Usage();
    const std::string_view command = argv[1];
    if (command == "version" && argc == 3)
        return Version(Wide(argv[2]));
    if (command == "icons" && argc == 3)
        return Icons(Wide(argv[2]));
    const HWND window = Find(Wide(argv[2]), command != "enabled");
    if (window == nullptr) {
        std::fprintf(stderr, "probe: no window of class %s\n", argv[2]);
        return 1;
    }
    if (command == "read" && argc == 3)
        Read(window);
    else if (command == "enabled" && argc == 3)
        Print(IsWindowEnabled(window) ? L"yes" : L"no");
    else if (command == "click" && argc == 4)  // posted: a click may open a modal window
        PostMessageW(ControlOf(window, std::atoi(argv[3])), BM_CLICK, 0, 0);
    else if (command == "region" && argc == 3)
        Region(window);
    else if (command == "accessible" && argc == 3)
        Accessible(window);
    else if (command == "names" && argc == 4)
        Names(window, std::atoi(argv[3]));
    else if (command == "close" && argc == 3)
        PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    else if (command == "move" && argc == 5)
        SetWindowPos(window, nullptr, std::atoi(argv[3]), std::atoi(argv[4]), 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    else
        return Usage();
    return 0;
}
