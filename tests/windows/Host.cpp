// Stands in for the main window of the Windows build, which the pieces of
// its front-end serve, so that the tests can drive those pieces as the
// program would: the About dialog shown as its key shows it, and the
// settings file read at the start and written at the close, with a
// failure shown in the error report. What it does is printed a line each.
//   host about TIMES                  shows the dialog modally TIMES times
//   host settings LEFT TOP HEIGHT     reads the three values, then stores these
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Exceptions.h"
#include "logic/StoredPlace.h"
#include "win32/Application.h"
#include "win32/ErrorReport.h"
#include "win32/FilePaths.h"
#include "win32/IniFile.h"
#include "win32/SettingsLocation.h"
#include "win32/Unit2.h"
#include "win32/WideText.h"

namespace {

using namespace rechnomat;
using namespace rechnomat::win32;

void Print(const std::string& line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Each showing's result and the place the dialog was closed at.
int ShowAbout(const TApplication& application, int times)
{
    TForm2 about(application.Instance(), application.Handle());
    for (int i = 0; i < times; ++i) {
        const int result = about.ShowModal();
        RECT place{};
        GetWindowRect(about.Handle(), &place);
        Print("result " + std::to_string(result) + " at " + std::to_string(place.left) + "," +
              std::to_string(place.top));
    }
    return 0;
}

int StoreSettings(int left, int top, int height)
{
    const TIniFile ini(SettingsLocation(ProgramFolder()));
    Print("from " + Utf8Of(ini.Location().read));
    Print("to " + Utf8Of(ini.Location().write));
    const std::vector<std::optional<std::string>> texts = ini.ReadStrings(logic::PlaceSection, logic::PlaceKeys);
    const logic::TStoredPlace read = logic::StoredPlaceFrom({texts[0], texts[1], texts[2]});
    Print("read " + std::to_string(read.left) + " " + std::to_string(read.top) + " " + std::to_string(read.height));
    try {
        const auto& [leftKey, topKey, heightKey] = logic::PlaceKeys;
        ini.WriteIntegers(logic::PlaceSection, {{leftKey, left}, {topKey, top}, {heightKey, height}});
        Print("stored");
    } catch (const ESettingsWriteError& failure) {
        ShowErrorReport(WideOfUtf8(ReportText(failure.what())));
        Print("reported");
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    _setmode(_fileno(stdout), _O_BINARY);
    const std::string_view command = argc > 1 ? argv[1] : "";
    const TApplication application(GetModuleHandleW(nullptr));
    if (command == "about" && argc == 3)
        return ShowAbout(application, std::atoi(argv[2]));
    if (command == "settings" && argc == 5)
        return StoreSettings(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));
    std::fputs("usage: host about TIMES | host settings LEFT TOP HEIGHT\n", stderr);
    return 2;
}
