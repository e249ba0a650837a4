#pragma once

#include <string_view>

#include "logic/ScreenGeometry.h"
#include "logic/VersionLabel.h"

// The About dialog as designed, the same for every front-end: its caption
// and size, each label with its place (pixels at 96 dpi in the dialog's
// client area), sizing, alignment, face and text, and the "OK" button. A
// front-end makes its controls from these rows and gives each face its font.
namespace rechnomat::logic {

inline constexpr std::u16string_view AboutCaption = u"O Autorach";
inline constexpr TSize AboutClientSize{218, 264};

// The title's face, "MS Sans Serif" of 19 pixels, bold; and the dialog's
// own, "MS Sans Serif" of 11, which the other labels and the button take.
enum class TAboutFace { Title, Dialog };

// An auto-sized label keeps its left edge and takes its text's width (the
// rows give the design text's); a fixed one keeps its width.
enum class TAboutSizing { Fixed, Auto };
enum class TAboutAlignment { Left, Centre };

struct TAboutLabel {
    int number;  // of its control: 16 for Label16
    TRect place;
    TAboutSizing sizing;
    TAboutAlignment alignment;
    TAboutFace face;
    std::u16string_view text;
};

// Top to bottom: the title and the version under its right end, the three
// lines of the institution centred, the fields (their captions ending at
// x = 113, their values beginning at x = 120, 15 pixels a row), and the
// place and date centred under them.
inline constexpr TAboutLabel AboutLabels[] = {
    {1, {{0, 5}, {216, 24}}, TAboutSizing::Fixed, TAboutAlignment::Centre, TAboutFace::Title, u"Obliczak"},
    {16, {{150, 25}, {64, 13}}, TAboutSizing::Auto, TAboutAlignment::Left, TAboutFace::Dialog, VersionLabel},
    {13,
     {{0, 45}, {216, 13}},
     TAboutSizing::Fixed,
     TAboutAlignment::Centre,
     TAboutFace::Dialog,
     u"Politechnika Borowiecka"},
    {11,
     {{0, 60}, {216, 13}},
     TAboutSizing::Fixed,
     TAboutAlignment::Centre,
     TAboutFace::Dialog,
     u"Katedra Systemów Cyfrowych"},
    {12,
     {{0, 75}, {216, 13}},
     TAboutSizing::Fixed,
     TAboutAlignment::Centre,
     TAboutFace::Dialog,
     u"Pracownia Maszyn Liczących"},
    {14, {{52, 100}, {61, 13}}, TAboutSizing::Auto, TAboutAlignment::Left, TAboutFace::Dialog, u"Prowadzący:"},
    {15, {{120, 100}, {0, 13}}, TAboutSizing::Auto, TAboutAlignment::Left, TAboutFace::Dialog, u"dr inż. Jan Kowalski"},
    {2, {{75, 115}, {38, 13}}, TAboutSizing::Auto, TAboutAlignment::Left, TAboutFace::Dialog, u"Autorzy:"},
    {3, {{120, 115}, {0, 13}}, TAboutSizing::Auto, TAboutAlignment::Left, TAboutFace::Dialog, u"Anna Nowak"},
    {5, {{120, 130}, {0, 13}}, TAboutSizing::Auto, TAboutAlignment::Left, TAboutFace::Dialog, u"Piotr Wiśniewski"},
    {4, {{120, 145}, {0, 13}}, TAboutSizing::Auto, TAboutAlignment::Left, TAboutFace::Dialog, u"Ewa Zielińska"},
    {17, {{71, 160}, {42, 13}}, TAboutSizing::Auto, TAboutAlignment::Left, TAboutFace::Dialog, u"Wydział:"},
    {18, {{120, 160}, {0, 13}}, TAboutSizing::Auto, TAboutAlignment::Left, TAboutFace::Dialog, u"Elektroniki"},
    {7, {{90, 175}, {23, 13}}, TAboutSizing::Auto, TAboutAlignment::Left, TAboutFace::Dialog, u"Rok:"},
    {8, {{120, 175}, {0, 13}}, TAboutSizing::Auto, TAboutAlignment::Left, TAboutFace::Dialog, u"3"},
    {9, {{81, 190}, {32, 13}}, TAboutSizing::Auto, TAboutAlignment::Left, TAboutFace::Dialog, u"Grupa:"},
    {10, {{120, 190}, {0, 13}}, TAboutSizing::Auto, TAboutAlignment::Left, TAboutFace::Dialog, u"2"},
    {6,
     {{47, 210}, {124, 13}},
     TAboutSizing::Auto,
     TAboutAlignment::Centre,
     TAboutFace::Dialog,
     u"Borowiec, 1999-06-18"},
};

// The labels' numbers run from 1 to this.
inline constexpr int AboutLabelCount = 18;

// The fields' caption and value labels, each read by a screen reader as
// one text ("Rok: 3").
struct TAboutField {
    int caption;
    int value;
};

inline constexpr TAboutField AboutFields[] = {{14, 15}, {2, 3}, {17, 18}, {7, 8}, {9, 10}};

// "OK": the default and the cancel button, in the dialog's face.
inline constexpr TRect AboutButtonPlace{{72, 230}, {75, 25}};
inline constexpr std::u16string_view AboutButtonCaption = u"OK";

}  // namespace rechnomat::logic
