#pragma once

#include <windows.h>

#include <string_view>

namespace rechnomat::win32 {

// The keys' hints: a tooltip shown after the pointer rests on a key for
// 500 ms (50 ms when it moves on from a key whose hint shows), hidden after
// 2500 ms.
class THints {
public:
    explicit THints(HWND owner);
    ~THints();
    THints(const THints&) = delete;
    THints& operator=(const THints&) = delete;

    // The control's hint from now on; none for an empty text.
    void Add(HWND control, std::wstring_view text);

private:
    HWND tooltip_;
};

}  // namespace rechnomat::win32
