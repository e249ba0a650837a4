#include "ui/controls/PopupMenu.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include "ui/look/ClassicLook.h"

namespace rechnomat::ui {

namespace {

constexpr int EdgeWidth = 3;  // the raised edge and one pixel of face
constexpr int ItemHeight = 17;
constexpr int SeparatorHeight = 9;
constexpr int TextLeft = 17;  // the room a check mark would take
constexpr int KeysGap = 12;   // between the caption and the keys' column
constexpr int RightMargin = 17;

// Draws a menu's face, edge and items; the menu lays out its items by
// the sizes given here.
class TPopupMenuStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (metric) {
        case PM_MenuPanelWidth: return EdgeWidth;
        case PM_MenuHMargin:
        case PM_MenuVMargin: return 0;
        default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (type != CT_MenuItem || item == nullptr)
            return QProxyStyle::sizeFromContents(type, option, contents, widget);
        if (item->menuItemType == QStyleOptionMenuItem::Separator)
            return {1, SeparatorHeight};  // as wide as the menu; an empty size would hide it
        // The menu adds the widest keys' text to this.
        return {TextLeft + contents.width() + KeysGap + RightMargin, ItemHeight};
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_PanelMenu)
            painter->fillRect(option->rect, Colors::BtnFace);
        else if (element == PE_FrameMenu)
            DrawRaisedEdge(*painter, option->rect);
        else
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuEmptyArea)
            painter->fillRect(option->rect, Colors::BtnFace);
        else if (element == CE_MenuItem && item != nullptr)
            DrawItem(*item, *painter);
        else
            QProxyStyle::drawControl(element, option, painter, widget);
    }

private:
    static void DrawItem(const QStyleOptionMenuItem& item, QPainter& painter)
    {
        const QRect& rect = item.rect;
        if (item.menuItemType == QStyleOptionMenuItem::Separator) {
            painter.fillRect(rect, Colors::BtnFace);
            const int y = rect.top() + SeparatorHeight / 2 - 1;
            painter.setPen(Colors::BtnShadow);
            painter.drawLine(rect.left() + 1, y, rect.right() - 1, y);
            painter.setPen(Colors::BtnHighlight);
            painter.drawLine(rect.left() + 1, y + 1, rect.right() - 1, y + 1);
            return;
        }
        const bool enabled = item.state & State_Enabled;
        const bool chosen = enabled && (item.state & State_Selected);
        painter.fillRect(rect, chosen ? Colors::Highlight : Colors::BtnFace);
        const QString caption = item.text.section(u'\t', 0, 0);
        const QString keys = item.text.section(u'\t', 1);
        const QRect captionPlace = rect.adjusted(TextLeft, 0, 0, 0);
        const QRect keysPlace(rect.right() + 1 - RightMargin - item.reservedShortcutWidth, rect.top(),
                              item.reservedShortcutWidth, rect.height());
        auto draw = [&](const QColor& color, const QPoint& offset) {
            TFontSpec font = Fonts::Window;
            font.color = color;
            DrawText(painter, captionPlace.translated(offset), caption, font, Qt::AlignLeft | Qt::AlignVCenter);
            DrawText(painter, keysPlace.translated(offset), keys, font, Qt::AlignLeft | Qt::AlignVCenter);
        };
        if (!enabled) {
            // Embossed: a highlight one pixel down and right, the grey above it.
            draw(Colors::BtnHighlight, {1, 1});
            draw(Colors::BtnShadow, {0, 0});
        } else {
            draw(chosen ? Colors::HighlightText : Colors::WindowText, {0, 0});
        }
    }
};

}  // namespace

TPopupMenu::TPopupMenu(QWidget* parent) : QMenu(parent)
{
    auto* style = new TPopupMenuStyle;
    style->setParent(this);
    setStyle(style);
    setFont(Fonts::Window.Font());
}

QAction* TPopupMenu::AddItem(const QString& caption, const QKeySequence& keys, std::function<void()> onChoose)
{
    QAction* item = addAction(caption);
    item->setShortcut(keys);
    // Only shown: the keys act through the window's own key handling.
    item->setShortcutContext(Qt::WidgetShortcut);
    item->setShortcutVisibleInContextMenu(true);
    connect(item, &QAction::triggered, this, std::move(onChoose));
    return item;
}

}  // namespace rechnomat::ui
