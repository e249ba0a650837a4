#pragma once

#include <windows.h>

#include <functional>

namespace rechnomat::win32 {

// The application object: a hidden window of the application's title,
// which owns the program's windows, and the message loop. The window hears
// the system's announcements: after changed settings the locale's decimal
// separator is read again, and the main window told of a new one.
class TApplication {
public:
    explicit TApplication(HINSTANCE instance);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    HINSTANCE Instance() const { return instance_; }
    HWND Handle() const { return window_; }

    // The separator the number conversions use: the locale's when the
    // program started, or when the system last announced changed settings.
    char32_t LocaleSeparator() const { return separator_; }

    // Who sees every message of the keyboard before it is translated and
    // sent on, and whether it uses it up (the main window's key preview).
    using TKeyPreview = std::function<bool(const MSG& message)>;
    void SetKeyPreview(TKeyPreview preview) { keyPreview_ = std::move(preview); }
    // Who is told of a new separator.
    using TSeparatorChange = std::function<void(char32_t separator)>;
    void SetSeparatorChange(TSeparatorChange change) { separatorChange_ = std::move(change); }

    // Runs the message loop until the program is asked to end; its exit code.
    int Run();

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    void SettingsChanged();

    HINSTANCE instance_;
    HWND window_ = nullptr;
    char32_t separator_;
    TKeyPreview keyPreview_;
    TSeparatorChange separatorChange_;
};

}  // namespace rechnomat::win32
