#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <functional>

class QPainter;

namespace rechnomat::ui {

// The interface's colours: the classic ones, grey faces, white highlights,
// navy selection, the same on every desktop; or where the desktop asks for
// high contrast, black and white ones, with every text at least 7:1 to what
// lies under it, dark on light or light on dark. Chosen once, at the start,
// before any window is made.
struct TColours {
    QColor BtnFace, BtnHighlight, BtnShadow, DarkShadow;
    QColor Window, WindowText, InfoBk;
    QColor ActiveCaption, ActiveCaptionGradient, CaptionText;
    QColor Highlight, HighlightText;
    // The captions of the digit keys and the separator, of the operators
    // and percent, and of the About key; the held memory's dot.
    QColor Digits, Operators, AboutKey, MemoryHeld;
};

enum class TColourScheme { Classic, HighContrast, HighContrastInverse };

const TColours& ColoursOf(TColourScheme scheme);
void UseColours(TColourScheme scheme);

// The colours in use, each named by its place in them.
const TColours& CurrentColours();
namespace Colors {
inline const QColor& BtnFace = CurrentColours().BtnFace;
inline const QColor& BtnHighlight = CurrentColours().BtnHighlight;
inline const QColor& BtnShadow = CurrentColours().BtnShadow;
inline const QColor& DarkShadow = CurrentColours().DarkShadow;
inline const QColor& Window = CurrentColours().Window;
inline const QColor& WindowText = CurrentColours().WindowText;
inline const QColor& InfoBk = CurrentColours().InfoBk;
inline const QColor& ActiveCaption = CurrentColours().ActiveCaption;
inline const QColor& ActiveCaptionGradient = CurrentColours().ActiveCaptionGradient;
inline const QColor& CaptionText = CurrentColours().CaptionText;
inline const QColor& Highlight = CurrentColours().Highlight;
inline const QColor& HighlightText = CurrentColours().HighlightText;
inline const QColor& Digits = CurrentColours().Digits;
inline const QColor& Operators = CurrentColours().Operators;
inline const QColor& AboutKey = CurrentColours().AboutKey;
inline const QColor& MemoryHeld = CurrentColours().MemoryHeld;
}  // namespace Colors

// A face of the interface: the "MS Sans Serif" bitmap face or the metric
// equivalent of "Arial", at a character height in pixels.
struct TFontSpec {
    enum Face { SansSerif, Arial };

    Face face = SansSerif;
    int pixelHeight = 11;
    bool bold = false;
    // One of the colours in use (Colors).
    std::reference_wrapper<const QColor> color = Colors::WindowText;

    // The face as drawn on a device of this pixel ratio. The bitmap face
    // cannot grow with the screen's scale or be narrowed: at any ratio but
    // 1, where a text must be narrowed, and where its file is missing, an
    // outline face of the same metrics stands in for it.
    QFont Font(qreal devicePixelRatio = 1, bool narrowed = false) const;
    // Whether Font() is the bitmap face, which has no bold of its own.
    bool IsBitmap(qreal devicePixelRatio, bool narrowed) const;
    // The text cell: the height and the baseline's distance from the top,
    // from the face's ascent and descent rounded up. The same at every
    // scale, so that the layout is too.
    int CellHeight() const;
    int Ascent() const;
};

// The fonts of the calculator's controls.
namespace Fonts {
inline const TFontSpec Window{TFontSpec::SansSerif, 11, false, Colors::WindowText};
inline const TFontSpec Digits{TFontSpec::SansSerif, 11, false, Colors::Digits};
inline const TFontSpec Separator{TFontSpec::Arial, 11, true, Colors::Digits};
inline const TFontSpec Operators{TFontSpec::Arial, 13, false, Colors::Operators};  // and percent
inline const TFontSpec MemoryKeys{TFontSpec::Arial, 11, false, Colors::WindowText};
inline const TFontSpec SignChange{TFontSpec::Arial, 11, false, Colors::WindowText};
inline const TFontSpec AboutKey{TFontSpec::SansSerif, 11, false, Colors::AboutKey};
inline const TFontSpec ResultKey{TFontSpec::SansSerif, 13, true, Colors::WindowText};
inline const TFontSpec OffKey{TFontSpec::Arial, 11, false, Colors::WindowText};
inline const TFontSpec ClearKey{TFontSpec::SansSerif, 11, true, Colors::WindowText};
inline const TFontSpec Display{TFontSpec::Arial, 11, true, Colors::WindowText};
inline const TFontSpec DiagnosticRows{TFontSpec::Arial, 11, false, Colors::WindowText};
}  // namespace Fonts

// What DrawText does with a text wider than its rectangle.
enum class TOverflow {
    Clip,    // draws it as wide as it is, cut at the rectangle's edges
    Narrow,  // narrows the face horizontally just enough to fit it whole
};

// Draws `text` on one line in `rect` with the given alignment, vertically
// by the text cell. The bitmap face has no bold of its own: it is drawn
// twice, one pixel apart, which thickens every stem by a pixel.
void DrawText(QPainter& painter, const QRect& rect, const QString& text, const TFontSpec& font, Qt::Alignment alignment,
              TOverflow overflow = TOverflow::Clip);

// Device pixels per layout pixel where the painter draws: the screen's
// scale, or the one a rendering into an image asks for.
qreal PixelRatio(const QPainter& painter);

// The width DrawText gives `text` before any narrowing, in pixels of the
// layout (device-independent).
int TextWidth(const QString& text, const TFontSpec& font, qreal devicePixelRatio = 1);

// A one-pixel bevel: raised has the highlight on the top and left edges.
void DrawBevel(QPainter& painter, const QRect& rect, bool raised);

// A two-pixel button edge around a face, sunken while pressed.
void DrawButtonFace(QPainter& painter, const QRect& rect, bool sunken);

// The two-pixel raised edge of a popup window (a menu): the
// highlight on the inner top and left edges, the dark shadow outermost at
// the bottom and right.
void DrawRaisedEdge(QPainter& painter, const QRect& rect);

}  // namespace rechnomat::ui
