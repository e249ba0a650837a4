#include "ui/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "engine/PastedNumber.h"
#include "platform/ClipboardOwner.h"
#include "platform/ClipboardSelection.h"

namespace rechnomat::ui {

namespace {

// Long enough for an owner on a busy desktop, short enough that the
// calculator does not seem to hang. (The toolkit itself waits up to 5 s,
// three times over, for an owner that never answers.)
constexpr std::chrono::milliseconds AnswerWait{500};

// A paste looks at no more characters than this, of up to 4 bytes each.
constexpr std::size_t LongestText = 4 * MaxPastedLength;

// On X the clipboard is served and read by code of our own: the toolkit's
// read waits up to 15 s for an owner that never answers, and its serving
// of MULTIPLE requests writes past its buffer for a malformed one. Elsewhere
// (the headless tests' platform, Wayland) the toolkit does both.
platform::TClipboardOwner* XClipboardOwner()
{
    return QGuiApplication::platformName() == QLatin1String("xcb") ? platform::TClipboardOwner::Instance() : nullptr;
}

}  // namespace

void PutOnClipboard(const QString& text)
{
    if (platform::TClipboardOwner* owner = XClipboardOwner())
        owner->Offer(text.toStdString());
    else
        QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

QString ClipboardText()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
    if (platform::TClipboardOwner* owner = XClipboardOwner(); owner && owner->Owns())
        return QString::fromStdString(owner->Text());
    return QString::fromStdString(platform::ReadClipboardSelection(AnswerWait, LongestText));
}

}  // namespace rechnomat::ui
