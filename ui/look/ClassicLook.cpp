#include "ui/look/ClassicLook.h"

#include <QFontMetrics>
#include <QPainter>

#include <iterator>

#include "ui/look/InterfaceFonts.h"

namespace rechnomat::ui {

namespace {

const TColours& ClassicColours()
{
    static const TColours colours{
        .BtnFace{192, 192, 192},
        .BtnHighlight{255, 255, 255},
        .BtnShadow{128, 128, 128},
        .DarkShadow{0, 0, 0},
        .Window{255, 255, 255},
        .WindowText{0, 0, 0},
        .InfoBk{255, 255, 225},
        .ActiveCaption{0, 0, 128},
        .ActiveCaptionGradient{16, 132, 208},
        .CaptionText{255, 255, 255},
        .Highlight{0, 0, 128},
        .HighlightText{255, 255, 255},
        .Digits{0, 0, 255},
        .Operators{0, 128, 0},
        .AboutKey{128, 128, 128},
        .MemoryHeld{255, 0, 0},
    };
    return colours;
}

// Black on white; the inner shadow of a bevel stays grey, so that a
// disabled menu item's embossed caption still looks disabled.
const TColours& HighContrastColours()
{
    static const TColours colours{
        .BtnFace{255, 255, 255},
        .BtnHighlight{255, 255, 255},
        .BtnShadow{128, 128, 128},
        .DarkShadow{0, 0, 0},
        .Window{255, 255, 255},
        .WindowText{0, 0, 0},
        .InfoBk{255, 255, 255},
        .ActiveCaption{0, 0, 0},
        .ActiveCaptionGradient{0, 0, 0},
        .CaptionText{255, 255, 255},
        .Highlight{0, 0, 0},
        .HighlightText{255, 255, 255},
        .Digits{0, 0, 160},
        .Operators{0, 80, 0},
        .AboutKey{0, 0, 0},
        .MemoryHeld{160, 0, 0},
    };
    return colours;
}

// White on black, the edges white.
const TColours& HighContrastInverseColours()
{
    static const TColours colours{
        .BtnFace{0, 0, 0},
        .BtnHighlight{255, 255, 255},
        .BtnShadow{128, 128, 128},
        .DarkShadow{255, 255, 255},
        .Window{0, 0, 0},
        .WindowText{255, 255, 255},
        .InfoBk{0, 0, 0},
        .ActiveCaption{255, 255, 255},
        .ActiveCaptionGradient{255, 255, 255},
        .CaptionText{0, 0, 0},
        .Highlight{255, 255, 255},
        .HighlightText{0, 0, 0},
        .Digits{128, 192, 255},
        .Operators{128, 255, 128},
        .AboutKey{255, 255, 255},
        .MemoryHeld{255, 128, 128},
    };
    return colours;
}

TColours& ColoursInUse()
{
    static TColours colours = ClassicColours();
    return colours;
}

// The bitmap face's strikes, by the character height they draw: the
// strike's size, its cell, and the size at which the outline stand-in
// (Liberation Sans condensed to NarrowStretch) has the same digit height
// and widths.
struct TBitmapStrike {
    int characterHeight;
    int pixelSize;
    int ascent;
    int cellHeight;
    int outlinePixelSize;
};

constexpr TBitmapStrike BitmapStrikes[] = {
    {11, 13, 11, 13, 13},  // 8 points
    {13, 16, 13, 16, 14},  // 10 points
};

// Liberation Sans condensed to 82 % has the advances of a narrow face:
// 934 of its 2,048 units for a digit, where the regular has 1,139.
constexpr int NarrowStretch = 82;

// Below 14 pixels (11 and 13 at 100 %), Liberation Sans's own hints notch
// the regular's 0, collapse the bold's stems to one pixel and make the
// digits a pixel too tall: there it is smoothed, hinted only vertically by
// the toolkit, which keeps its shapes and heights right.
constexpr qreal SmallestCrispOutline = 14;

// The program's faces lack the Arabic decimal separator, which this one
// draws; behind each face, so that its own characters stay its own.
const QString FallbackFamily = QStringLiteral("Noto Sans Arabic");

const TBitmapStrike& StrikeFor(int characterHeight)
{
    for (const TBitmapStrike& strike : BitmapStrikes) {
        if (strike.characterHeight >= characterHeight)
            return strike;
    }
    return BitmapStrikes[std::size(BitmapStrikes) - 1];
}

int Overstrike(const TFontSpec& font, qreal devicePixelRatio, bool narrowed)
{
    return font.bold && font.IsBitmap(devicePixelRatio, narrowed) ? 1 : 0;
}

int NaturalWidth(const QString& text, const TFontSpec& font, qreal devicePixelRatio, bool narrowed)
{
    return QFontMetrics(font.Font(devicePixelRatio, narrowed)).horizontalAdvance(text) +
           Overstrike(font, devicePixelRatio, narrowed);
}

}  // namespace

const TColours& ColoursOf(TColourScheme scheme)
{
    switch (scheme) {
    case TColourScheme::HighContrast: return HighContrastColours();
    case TColourScheme::HighContrastInverse: return HighContrastInverseColours();
    case TColourScheme::Classic: break;
    }
    return ClassicColours();
}

void UseColours(TColourScheme scheme)
{
    ColoursInUse() = ColoursOf(scheme);
}

const TColours& CurrentColours()
{
    return ColoursInUse();
}

bool TFontSpec::IsBitmap(qreal devicePixelRatio, bool narrowed) const
{
    return face == SansSerif && devicePixelRatio == 1 && !narrowed && HasBitmapFace();
}

QFont TFontSpec::Font(qreal devicePixelRatio, bool narrowed) const
{
    const bool bitmap = IsBitmap(devicePixelRatio, narrowed);
    QFont font;
    if (face == Arial) {
        font.setFamilies({QStringLiteral("Liberation Sans"), FallbackFamily});
        font.setPixelSize(pixelHeight);
    } else if (bitmap) {
        font.setFamilies({QStringLiteral("MS Sans Serif"), FallbackFamily});
        font.setPixelSize(StrikeFor(pixelHeight).pixelSize);
    } else {
        font.setFamilies({QStringLiteral("Liberation Sans"), FallbackFamily});
        font.setPixelSize(StrikeFor(pixelHeight).outlinePixelSize);
        font.setStretch(NarrowStretch);
    }
    font.setBold(bold && !bitmap);
    if (narrowed) {
        // Squeezed pixels would lose thin strokes (a comma, a minus):
        // smoothing keeps every character of a narrowed text legible.
        font.setStyleStrategy(QFont::PreferAntialias);
        font.setHintingPreference(QFont::PreferNoHinting);
    } else if (bitmap) {
        font.setStyleStrategy(QFont::NoAntialias);
    } else {
        // Laid out by the design's advances, which fit the glyphs at every
        // scale (the hinted ones of the condensed face leave gaps after a
        // "w"); crisp pixels, as the bitmap face has, where the face's own
        // hints draw right.
        font.setHintingPreference(QFont::PreferVerticalHinting);
        font.setStyleStrategy(font.pixelSize() * devicePixelRatio < SmallestCrispOutline ? QFont::PreferAntialias
                                                                                         : QFont::NoAntialias);
    }
    return font;
}

// For the scalable face the ascent of 0.905 em and the descent of 0.212 em
// are rounded up, one pixel more for the ascent (11 pixels give 14), so
// that its text sits in the same cell as the bitmap face's.
int TFontSpec::Ascent() const
{
    if (face == SansSerif)
        return StrikeFor(pixelHeight).ascent;
    return (1854 * pixelHeight + 2047) / 2048 + 1;
}

int TFontSpec::CellHeight() const
{
    if (face == SansSerif)
        return StrikeFor(pixelHeight).cellHeight;
    return Ascent() + (434 * pixelHeight + 2047) / 2048;
}

qreal PixelRatio(const QPainter& painter)
{
    return painter.deviceTransform().m22();
}

int TextWidth(const QString& text, const TFontSpec& font, qreal devicePixelRatio)
{
    return NaturalWidth(text, font, devicePixelRatio, false);
}

void DrawText(QPainter& painter, const QRect& rect, const QString& text, const TFontSpec& font, Qt::Alignment alignment,
              TOverflow overflow)
{
    const qreal ratio = PixelRatio(painter);
    const bool narrowed = overflow == TOverflow::Narrow && TextWidth(text, font, ratio) > rect.width();
    const int width = NaturalWidth(text, font, ratio, narrowed);
    int x = rect.left();
    if (narrowed || (alignment & Qt::AlignRight))
        x = rect.right() + 1 - width;
    else if (alignment & Qt::AlignHCenter)
        x += (rect.width() - width) / 2;
    int top = rect.top();
    if (alignment & Qt::AlignVCenter)
        top += (rect.height() - font.CellHeight()) / 2;
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    if (narrowed) {
        // Squeezed towards the right edge, so that the text ends where a
        // right-aligned one would and begins at the rectangle's left.
        painter.translate(rect.right() + 1, 0);
        painter.scale(qreal(rect.width()) / width, 1);
        painter.translate(-(rect.right() + 1), 0);
    }
    painter.setFont(font.Font(ratio, narrowed));
    painter.setPen(font.color.get());
    const QPoint baseline(x, top + font.Ascent());
    painter.drawText(baseline, text);
    if (Overstrike(font, ratio, narrowed))
        painter.drawText(baseline + QPoint(1, 0), text);
    painter.restore();
}

namespace {

// The top and left edges in one colour, the bottom and right in another.
void DrawEdges(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight)
{
    painter.setPen(topLeft);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
}

}  // namespace

void DrawBevel(QPainter& painter, const QRect& rect, bool raised)
{
    painter.save();
    if (raised)
        DrawEdges(painter, rect, Colors::BtnHighlight, Colors::BtnShadow);
    else
        DrawEdges(painter, rect, Colors::BtnShadow, Colors::BtnHighlight);
    painter.restore();
}

void DrawButtonFace(QPainter& painter, const QRect& rect, bool sunken)
{
    painter.save();
    painter.fillRect(rect, Colors::BtnFace);
    const QRect inner = rect.adjusted(1, 1, -1, -1);
    if (sunken) {
        DrawEdges(painter, rect, Colors::DarkShadow, Colors::BtnHighlight);
        DrawEdges(painter, inner, Colors::BtnShadow, Colors::BtnFace);
    } else {
        DrawEdges(painter, rect, Colors::BtnHighlight, Colors::DarkShadow);
        DrawEdges(painter, inner, Colors::BtnFace, Colors::BtnShadow);
    }
    painter.restore();
}

void DrawRaisedEdge(QPainter& painter, const QRect& rect)
{
    painter.save();
    DrawEdges(painter, rect, Colors::BtnFace, Colors::DarkShadow);
    DrawEdges(painter, rect.adjusted(1, 1, -1, -1), Colors::BtnHighlight, Colors::BtnShadow);
    painter.restore();
}

}  // namespace rechnomat::ui
