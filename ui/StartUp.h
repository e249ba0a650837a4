#pragma once

#include <memory>

#include "platform/settings/SettingsLocation.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

class QApplication;

namespace rechnomat::ui {

// The program's start, shared by the program body and the window tests.

// Before the application object exists: the program's own faces alone and
// none of the desktop's settings.
void PrepareApplication();

// Once the application object exists: the application's title, its name
// and desktop entry, the interface's faces and look (in high contrast where
// the desktop asks for it), the program's icon, and what a screen reader
// reads of the controls.
void SetUpApplication(QApplication& application);

// The program's two windows, made as start-up makes them: the main window,
// its creation (FormCreate, a failure of which is reported), then the About
// dialog, hidden. The main window is shown by the caller.
class TWindows {
public:
    TWindows(platform::TSettingsLocation settings, char32_t decimalSeparator);

    TForm1 Form1;
    std::unique_ptr<TForm2> Form2;
};

}  // namespace rechnomat::ui
