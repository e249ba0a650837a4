#pragma once

#include <windows.h>

#include <memory>

#include "win32/Faces.h"

namespace rechnomat::win32 {

// The About dialog: the program's title and version, and who made it.
// Made hidden at start-up; shown modally, centred on the screen of its
// owner the first time, then where it was closed.
class TForm2 {
public:
    TForm2(HINSTANCE instance, HWND owner);
    ~TForm2();
    TForm2(const TForm2&) = delete;
    TForm2& operator=(const TForm2&) = delete;

    HWND Handle() const { return window_; }

    // Shows the dialog until it is closed, while the thread's other windows
    // take no input and those that stay on top do not; the modal result: 1 (OK) for "OK", Enter and Escape,
    // 2 (cancel) for the close box.
    int ShowModal();

    void Button1Click();

    HWND Label1 = nullptr;
    HWND Label2 = nullptr;
    HWND Label3 = nullptr;
    HWND Label4 = nullptr;
    HWND Label5 = nullptr;
    HWND Label6 = nullptr;
    HWND Label7 = nullptr;
    HWND Label8 = nullptr;
    HWND Label9 = nullptr;
    HWND Label10 = nullptr;
    HWND Label11 = nullptr;
    HWND Label12 = nullptr;
    HWND Label13 = nullptr;
    HWND Button1 = nullptr;
    HWND Label14 = nullptr;
    HWND Label15 = nullptr;
    HWND Label16 = nullptr;
    HWND Label17 = nullptr;
    HWND Label18 = nullptr;

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateControls();
    void EndModal(int result);
    void LayOut(UINT dpi);
    void DrawLabel(const DRAWITEMSTRUCT& item) const;
    void PlaceCentred();

    HINSTANCE instance_;
    HWND owner_;
    HWND window_ = nullptr;
    UINT dpi_ = 0;
    std::unique_ptr<TFont> dialogFace_;
    std::unique_ptr<TFont> titleFace_;
    int modalResult_ = 0;
    bool placed_ = false;
};

}  // namespace rechnomat::win32
