#pragma once

#include <QKeySequence>
#include <QMenu>

#include <functional>

namespace rechnomat::ui {

// A popup menu in the interface's look: the grey face in a raised edge, items
// in the window's font, black on grey, white on navy while chosen, a
// disabled item's caption embossed in grey, the keys an item stands for in
// a column of their own, etched separators. Show it with popup() where the
// mouse was clicked, or exec() for a menu that must be answered first.
//   auto* menu = new TPopupMenu(display);
//   menu->AddItem(QStringLiteral("Kopiuj"), QKeySequence(Qt::CTRL | Qt::Key_C), [this] { Copy(); });
//   menu->addSeparator();
//   menu->popup(globalPosition);
class TPopupMenu : public QMenu {
public:
    explicit TPopupMenu(QWidget* parent);

    // An item: its caption, which is also its accessible name, the keys
    // shown beside it (none: an empty sequence; the window handles the keys
    // itself), and what choosing it does.
    QAction* AddItem(const QString& caption, const QKeySequence& keys, std::function<void()> onChoose);
};

}  // namespace rechnomat::ui
