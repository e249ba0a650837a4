#pragma once

#include <windows.h>

namespace rechnomat::win32 {

// A function that older systems lack, found when the program runs, so that
// the program still starts there: null where the library or the function
// is missing. The program imports nothing newer than Windows 7.
template <typename Function>
Function SystemFunction(const wchar_t* library, const char* name)
{
    HMODULE module = GetModuleHandleW(library);
    if (module == nullptr)
        module = LoadLibraryW(library);
    const FARPROC found = module != nullptr ? GetProcAddress(module, name) : nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void*>(found));
}

}  // namespace rechnomat::win32
