#include "ui/Clipboard.h"

#include "engine/PastedNumber.h"
#include "platform/window/Clipboard.h"

namespace rechnomat::ui {

namespace {

// Long enough for an owner on a busy desktop, short enough that the
// calculator does not seem to hang.
constexpr std::chrono::milliseconds AnswerWait{500};

// A paste looks at no more characters than this, of up to 4 bytes each.
constexpr std::size_t LongestText = 4 * MaxPastedLength;

}  // namespace

void PutOnClipboard(const QString& text)
{
    platform::OfferClipboardText(text);
}

QString ClipboardText()
{
    return platform::ClipboardText(AnswerWait, LongestText);
}

}  // namespace rechnomat::ui
