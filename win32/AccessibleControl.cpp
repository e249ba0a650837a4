#include "win32/AccessibleControl.h"

#include <commctrl.h>
#include <oleacc.h>

#include <utility>

namespace rechnomat::win32 {

namespace {

constexpr UINT_PTR SubclassId = 0x41;

bool IsSelf(const VARIANT& child)
{
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

HRESULT TextResult(const std::wstring& text, BSTR* result)
{
    *result = text.empty() ? nullptr : SysAllocString(text.c_str());
    return text.empty() ? S_FALSE : S_OK;
}

// The system's proxy for the control, with the control's own name, role,
// description and, for a control left out, the invisible state.
class TAccessible : public IAccessible {
public:
    TAccessible(IAccessible* proxy, const TAccessibleFacts& facts) : proxy_(proxy), facts_(facts) {}
    virtual ~TAccessible() { proxy_->Release(); }
    TAccessible(const TAccessible&) = delete;
    TAccessible& operator=(const TAccessible&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (id == IID_IUnknown || id == IID_IDispatch || id == IID_IAccessible) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = --references_;
        if (left == 0)
            delete this;
        return left;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return proxy_->GetTypeInfoCount(count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override
    {
        return proxy_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* identifiers) override
    {
        return proxy_->GetIDsOfNames(id, names, count, locale, identifiers);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception, UINT* argument) override
    {
        return proxy_->Invoke(member, id, locale, flags, parameters, result, exception, argument);
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        return IsSelf(child) ? TextResult(facts_.name, name) : proxy_->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        if (!IsSelf(child))
            return proxy_->get_accRole(child, role);
        role->vt = VT_I4;
        role->lVal = facts_.role;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        return IsSelf(child) ? TextResult(facts_.description, description)
                             : proxy_->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        const HRESULT result = proxy_->get_accState(child, state);
        if (SUCCEEDED(result) && IsSelf(child) && facts_.leftOut && state->vt == VT_I4)
            state->lVal |= STATE_SYSTEM_INVISIBLE;
        return result;
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return proxy_->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override { return proxy_->get_accChildCount(count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override
    {
        return proxy_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        return proxy_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override
    {
        return proxy_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override
    {
        return proxy_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override
    {
        return proxy_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return proxy_->get_accFocus(child); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override
    {
        return proxy_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        return proxy_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override { return proxy_->accSelect(flags, child); }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override
    {
        return proxy_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override
    {
        return proxy_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override
    {
        return proxy_->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override { return proxy_->accDoDefaultAction(child); }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    IAccessible* proxy_;
    TAccessibleFacts facts_;
    ULONG references_ = 1;
};

// An object for each question, with the facts as they are at that moment.
LRESULT AnswerFor(HWND control, WPARAM flags, const TAccessibleFacts& facts)
{
    IAccessible* proxy = nullptr;
    if (FAILED(CreateStdAccessibleObject(control, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&proxy))))
        return 0;
    auto* accessible = new TAccessible(proxy, facts);
    const LRESULT answer = LresultFromObject(IID_IAccessible, flags, accessible);
    accessible->Release();
    return answer;
}

LRESULT CALLBACK AccessibleProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
{
    auto* facts = reinterpret_cast<TAccessibleFacts*>(data);
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT)
        return AnswerFor(control, wParam, *facts);
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(control, AccessibleProcedure, SubclassId);
        delete facts;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

TAccessibleFacts* FactsOf(HWND control)
{
    DWORD_PTR data = 0;
    return GetWindowSubclass(control, AccessibleProcedure, SubclassId, &data)
               ? reinterpret_cast<TAccessibleFacts*>(data)
               : nullptr;
}

}  // namespace

void MakeAccessible(HWND control, TAccessibleFacts facts)
{
    if (TAccessibleFacts* kept = FactsOf(control)) {
        *kept = std::move(facts);
        return;
    }
    SetWindowSubclass(control, AccessibleProcedure, SubclassId,
                      reinterpret_cast<DWORD_PTR>(new TAccessibleFacts(std::move(facts))));
}

void SetAccessibleName(HWND control, std::wstring name)
{
    TAccessibleFacts* facts = FactsOf(control);
    if (facts == nullptr || facts->name == name)
        return;
    facts->name = std::move(name);
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}

void SetAccessibleDescription(HWND control, std::wstring description)
{
    if (TAccessibleFacts* facts = FactsOf(control))
        facts->description = std::move(description);
}

}  // namespace rechnomat::win32
