#include "win32/Announcement.h"

#include <oleauto.h>

#include <string>

#include "win32/SystemFunction.h"

namespace rechnomat::win32 {

namespace {

// UI Automation's own names, from uiautomationcoreapi.h: the provider is
// only passed on and released, so it is taken as IUnknown.
using TUiaClientsAreListening = BOOL(WINAPI*)();
using TUiaHostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IUnknown**);
using TUiaRaiseNotificationEvent = HRESULT(WINAPI*)(IUnknown*, int, int, BSTR, BSTR);
constexpr int ActionCompleted = 2;  // NotificationKind_ActionCompleted
constexpr int MostRecent = 3;       // NotificationProcessing_MostRecent: a newer result replaces one not yet said

constexpr wchar_t Library[] = L"uiautomationcore.dll";

}  // namespace

void Announce(HWND control, std::wstring_view text)
{
    static const auto listening = SystemFunction<TUiaClientsAreListening>(Library, "UiaClientsAreListening");
    static const auto hostProvider = SystemFunction<TUiaHostProviderFromHwnd>(Library, "UiaHostProviderFromHwnd");
    static const auto raise = SystemFunction<TUiaRaiseNotificationEvent>(Library, "UiaRaiseNotificationEvent");
    if (listening == nullptr || hostProvider == nullptr || raise == nullptr || !listening())
        return;
    IUnknown* provider = nullptr;
    if (FAILED(hostProvider(control, &provider)) || provider == nullptr)
        return;
    const std::wstring said(text);
    BSTR display = SysAllocString(said.c_str());
    BSTR activity = SysAllocString(L"Rechnomat.Result");
    raise(provider, ActionCompleted, MostRecent, display, activity);
    SysFreeString(activity);
    SysFreeString(display);
    provider->Release();
}

}  // namespace rechnomat::win32
