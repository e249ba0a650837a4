#include "platform/window/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/window/WindowSystem.h"
#include "platform/x11/Clipboard.h"

namespace rechnomat::platform {

void OfferClipboardText(const QString& text)
{
    if (!RunsOnX11() || !x11::OfferClipboardText(text.toStdString()))
        QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

QString ClipboardText(std::chrono::milliseconds bound, std::size_t limit)
{
    if (!RunsOnX11())
        return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
    return QString::fromStdString(x11::ClipboardText(bound, limit));
}

}  // namespace rechnomat::platform
