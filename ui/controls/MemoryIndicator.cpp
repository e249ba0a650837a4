#include "ui/controls/MemoryIndicator.h"

namespace rechnomat::ui {

TMemoryIndicator::TMemoryIndicator(QWidget* parent)
    : TPanel(parent, TPanel::Lowered, Colors::MemoryHeld, QStringLiteral("PanelMemo"))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TMemoryIndicator::SetHeld(bool held)
{
    if (held == held_)
        return;
    held_ = held;
    update();
    AnnounceNameChange(*this);
}

QString TMemoryIndicator::SpokenText() const
{
    return held_ ? QStringLiteral("Pamięć: zajęta") : QStringLiteral("Pamięć: pusta");
}

void TMemoryIndicator::paintEvent(QPaintEvent* event)
{
    if (held_)
        TPanel::paintEvent(event);
}

}  // namespace rechnomat::ui
