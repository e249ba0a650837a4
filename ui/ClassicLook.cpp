/*
 * Paints text, bevels and button faces in the manner of classic desktop controls, placed to the
 * pixel. TFontSpec supplies the font along with its own ascent and cell height, and DrawText sets
 * the baseline by these instead of Qt's measurements. The frames are all built from DrawEdges,
 * which leaves its pen changed, so the public functions around it save and restore the painter.
 */
#include "ClassicLook.h"

#include <QFontMetrics>
#include <QPainter>

namespace rechnomat::ui {

QFont TFontSpec::Font() const
{
    QFont font(face == SansSerif ? QStringLiteral("MS Sans Serif") : QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelHeight);
    // Bold is left out for the SansSerif face, which DrawText thickens by drawing the text twice.
    font.setBold(bold && face == Arial);
    // Crisp pixels like the classic desktop: no smoothing, full hinting.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// The bitmap face's one strike has a 13-pixel cell. For the scalable face
// the classic desktop rounds the ascent of 0.905 em and the descent of
// 0.212 em up, one pixel more for the ascent (11 pixels give 14).
int TFontSpec::Ascent() const
{
    if (face == SansSerif)
        return 11;
    // Adding 2047 before dividing by 2048 rounds up. For 11 pixels, 20394 / 2048 becomes 10, plus
    // 1 gives 11; the descent of 3 makes the cell 14.
    return (1854 * pixelHeight + 2047) / 2048 + 1;
}

int TFontSpec::CellHeight() const
{
    if (face == SansSerif)
        return 13;
    return Ascent() + (434 * pixelHeight + 2047) / 2048;
}

void DrawText(QPainter& painter, const QRect& rect, const QString& text, const TFontSpec& font,
              Qt::Alignment alignment)
{
    const QFont qfont = font.Font();
    const bool overstrike = font.bold && font.face == TFontSpec::SansSerif;
    // The second drawing reaches one pixel further right, which centring and right alignment have
    // to count.
    const int width = QFontMetrics(qfont).horizontalAdvance(text) + (overstrike ? 1 : 0);
    int x = rect.left();
    if (alignment & Qt::AlignHCenter)
        x += (rect.width() - width) / 2;
    else if (alignment & Qt::AlignRight)
        x = rect.right() + 1 - width;
    int top = rect.top();
    if (alignment & Qt::AlignVCenter)
        top += (rect.height() - font.CellHeight()) / 2;
    painter.save();
    // Intersecting keeps the caller's clip in force; text too large for the rectangle is cut off
    // at its edges.
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setFont(qfont);
    painter.setPen(font.color);
    painter.drawText(QPoint(x, top + font.Ascent()), text);
    if (overstrike)
        painter.drawText(QPoint(x + 1, top + font.Ascent()), text);
    painter.restore();
}

namespace {

// The top and left edges in one colour, the bottom and right in another.
void DrawEdges(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight)
{
    painter.setPen(topLeft);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    // Drawn second, this colour also takes the top right and bottom left corners, which both pairs
    // of lines share.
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
    // Both rings swap their two colours when sunken, so the light seems to fall into the button.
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
    // Here the highlight lies in the inner ring, and the inside is not filled, so what was painted
    // there stays.
    DrawEdges(painter, rect, Colors::BtnFace, Colors::DarkShadow);
    DrawEdges(painter, rect.adjusted(1, 1, -1, -1), Colors::BtnHighlight, Colors::BtnShadow);
    painter.restore();
}

}  // namespace rechnomat::ui
