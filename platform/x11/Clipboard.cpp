#include "platform/x11/Clipboard.h"

#include "platform/x11/ClipboardOwner.h"
#include "platform/x11/ClipboardSelection.h"

namespace rechnomat::platform::x11 {

bool OfferClipboardText(std::string text)
{
    TClipboardOwner* owner = TClipboardOwner::Instance();
    if (owner == nullptr)
        return false;
    owner->Offer(std::move(text));
    return true;
}

std::string ClipboardText(std::chrono::milliseconds bound, std::size_t limit)
{
    if (const TClipboardOwner* owner = TClipboardOwner::Instance(); owner && owner->Owns())
        return owner->Text();
    return ReadClipboardSelection(bound, limit);
}

}  // namespace rechnomat::platform::x11
