#pragma once

#include <string_view>

#include "logic/ScreenGeometry.h"
#include "logic/keys/KeyMap.h"

// The main window as designed, the same for every front-end: its sizes and
// caption, and each key and panel with its place (pixels at 96 dpi, in its
// parent's coordinates), caption, face, hint and name for screen readers,
// and the command it carries out. A front-end makes its controls from these
// rows and gives each face its font.
namespace rechnomat::logic {

// The window's outer width, its default outer height, its caption bar's
// height and its frame's width.
inline constexpr int OuterWidth = 127;
inline constexpr int DefaultHeight = 118;
inline constexpr int CaptionHeight = 16;
inline constexpr int FrameWidth = 3;
// The frame and the caption bar: a window this tall can still be taken by
// its caption and closed.
inline constexpr int LowestHeight = 2 * FrameWidth + CaptionHeight;
// The caption of the window's own caption bar.
inline constexpr std::u16string_view WindowCaption = u"K7RT38B4N";

// The faces of the window's texts: the "MS Sans Serif" roles (Window,
// Digits, AboutKey, ResultKey, ClearKey) and the "Arial" ones.
enum class TFace {
    Window,          // the window's, 11 px
    Digits,          // blue
    Separator,       // Arial bold, blue
    Operators,       // Arial 13 px, green; and percent
    MemoryKeys,      // Arial
    SignChange,      // Arial
    AboutKey,        // grey
    ResultKey,       // 13 px bold, black
    OffKey,          // Arial
    ClearKey,        // bold
    Display,         // Arial bold
    DiagnosticRows,  // Arial
};

// A key of the keypad or one of the window's push buttons.
struct TKeyDesign {
    std::u16string_view name;  // the control's, "SpeedButton1"
    TRect place;
    std::u16string_view caption;
    TFace face;
    std::u16string_view hint;  // without its key, which HintOf adds; empty: none
    std::u16string_view accessibleName;
    TKeyCommand command;
};

// The keypad's panel in the client area, and its speed buttons in its
// coordinates, in creation order: a later key lies above an earlier one
// where the top row overlaps the second.
inline constexpr TRect KeypadPlace{{0, 15}, {121, 81}};
inline constexpr TKeyDesign SpeedKeys[] = {
    {u"SpeedButton1", {{2, 18}, {21, 15}}, u"7", TFace::Digits, u"", u"Cyfra 7", TKeyCommand::Digit},
    {u"SpeedButton2", {{23, 18}, {21, 15}}, u"8", TFace::Digits, u"", u"Cyfra 8", TKeyCommand::Digit},
    {u"SpeedButton3", {{44, 18}, {21, 15}}, u"9", TFace::Digits, u"", u"Cyfra 9", TKeyCommand::Digit},
    {u"SpeedButton4", {{44, 33}, {21, 15}}, u"6", TFace::Digits, u"", u"Cyfra 6", TKeyCommand::Digit},
    {u"SpeedButton5", {{23, 33}, {21, 15}}, u"5", TFace::Digits, u"", u"Cyfra 5", TKeyCommand::Digit},
    {u"SpeedButton6", {{2, 33}, {21, 15}}, u"4", TFace::Digits, u"", u"Cyfra 4", TKeyCommand::Digit},
    {u"SpeedButton7", {{44, 48}, {21, 15}}, u"3", TFace::Digits, u"", u"Cyfra 3", TKeyCommand::Digit},
    {u"SpeedButton8", {{23, 48}, {21, 15}}, u"2", TFace::Digits, u"", u"Cyfra 2", TKeyCommand::Digit},
    {u"SpeedButton9", {{2, 48}, {21, 15}}, u"1", TFace::Digits, u"", u"Cyfra 1", TKeyCommand::Digit},
    {u"SpeedButton10",
     {{44, 63}, {21, 15}},
     u",",
     TFace::Separator,
     u"Separator dziesiętny",
     u"Separator dziesiętny",
     TKeyCommand::Separator},
    {u"SpeedButton11",
     {{23, 63}, {21, 15}},
     u"+/-",
     TFace::SignChange,
     u"Zmiana znaku",
     u"Zmiana znaku",
     TKeyCommand::SignChange},
    {u"SpeedButton12", {{2, 63}, {21, 15}}, u"0", TFace::Digits, u"", u"Cyfra 0", TKeyCommand::Digit},
    {u"SpeedButton13", {{65, 63}, {26, 15}}, u"+", TFace::Operators, u"", u"Dodawanie", TKeyCommand::Operator},
    {u"SpeedButton14", {{65, 48}, {26, 15}}, u"-", TFace::Operators, u"", u"Odejmowanie", TKeyCommand::Operator},
    {u"SpeedButton15", {{65, 33}, {26, 15}}, u"x", TFace::Operators, u"", u"Mnożenie", TKeyCommand::Operator},
    {u"SpeedButton16", {{65, 18}, {26, 15}}, u"÷", TFace::Operators, u"", u"Dzielenie", TKeyCommand::Operator},
    {u"SpeedButton18",
     {{91, 48}, {26, 15}},
     u"M+",
     TFace::MemoryKeys,
     u"Dodaj do wartości w pamięci",
     u"Dodaj do wartości w pamięci",
     TKeyCommand::MemoryAdd},
    {u"SpeedButton19",
     {{91, 33}, {26, 15}},
     u"M>",
     TFace::MemoryKeys,
     u"Wstaw z pamięci",
     u"Wstaw z pamięci",
     TKeyCommand::MemoryRecall},
    {u"SpeedButton20",
     {{91, 18}, {26, 15}},
     u">M",
     TFace::MemoryKeys,
     u"Zapamiętaj",
     u"Zapamiętaj",
     TKeyCommand::MemoryStore},
    {u"SpeedButton21",
     {{91, 3}, {26, 16}},
     u"<",
     TFace::Window,
     u"Usuń ostatni znak",
     u"Usuń ostatni znak",
     TKeyCommand::Backspace},
    {u"SpeedButton22", {{65, 3}, {26, 16}}, u"%", TFace::Operators, u"Procent", u"Procent", TKeyCommand::Percent},
    {u"SpeedButton17",
     {{23, 3}, {21, 16}},
     u"o...",
     TFace::AboutKey,
     u"O programie",
     u"O programie",
     TKeyCommand::About},
};

// The push buttons: "=" on the keypad, in its coordinates, the default
// button and the window's only tab stop; "off", the cancel button, and "C"
// on the client area, over the keypad's top row.
inline constexpr TKeyDesign ResultButton{u"ButtonResult", {{91, 63}, {26, 15}}, u"=", TFace::ResultKey, u"Oblicz",
                                         u"Oblicz",       TKeyCommand::Result};
inline constexpr TKeyDesign OffButton{u"ButtonOff",      {{2, 18}, {21, 16}}, u"off",          TFace::OffKey,
                                      u"Wyłącz maszynę", u"Wyłącz maszynę",   TKeyCommand::Off};
inline constexpr TKeyDesign ClearButton{u"Button10",  {{44, 18}, {21, 16}}, u"C", TFace::ClearKey, u"",
                                        u"Kasowanie", TKeyCommand::Clear};

// The display: its lowered panel on the client area, the label inside it
// (right-aligned, a text narrowed to fit keeping this far from the left,
// clear of the memory indicator), and the indicator over its top-left
// corner.
inline constexpr TRect DisplayPlace{{0, 0}, {121, 16}};
inline constexpr TRect DisplayLabelPlace{{1, 1}, {119, 14}};
inline constexpr int DisplayLabelLeftMargin = 4;
inline constexpr TRect MemoryIndicatorPlace{{1, 1}, {4, 4}};
inline constexpr std::u16string_view DisplaySpokenTitle = u"Wyświetlacz:";
// What a screen reader calls the memory indicator, held and empty.
inline constexpr std::u16string_view MemoryHeldSpoken = u"Pamięć: zajęta";
inline constexpr std::u16string_view MemoryEmptySpoken = u"Pamięć: pusta";

}  // namespace rechnomat::logic
