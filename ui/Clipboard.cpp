#include "ui/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "engine/PastedNumber.h"
#include "platform/ClipboardSelection.h"

namespace rechnomat::ui {

namespace {

// Long enough for an owner on a busy desktop, short enough that the
// calculator does not seem to hang. (The toolkit itself waits up to 5 s,
// three times over, for an owner that never answers.)
constexpr std::chrono::milliseconds AnswerWait{500};

// A paste looks at no more characters than this, of up to 4 bytes each.
constexpr std::size_t LongestText = 4 * MaxPastedLength;

}  // namespace

void PutOnClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

// On X the toolkit's own read waits up to 15 s for an owner that never
// answers, so the read there is a bounded one of our own, except for a text
// this program put there itself, which the toolkit has at hand. Elsewhere
// (the headless tests' platform, Wayland) the toolkit reads it.
QString ClipboardText()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || clipboard->ownsClipboard())
        return clipboard->text(QClipboard::Clipboard);
    return QString::fromStdString(platform::ReadClipboardSelection(AnswerWait, LongestText));
}

}  // namespace rechnomat::ui
