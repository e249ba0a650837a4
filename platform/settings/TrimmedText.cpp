#include "platform/settings/TrimmedText.h"

#include <algorithm>

namespace rechnomat::platform {

namespace {

// A loop of its own: the library's search for characters not in a set
// searches the set anew for each character, a call each time.
bool IsBlank(char c, std::string_view blanks)
{
    return std::any_of(blanks.begin(), blanks.end(), [c](char blank) { return blank == c; });
}

// How long the text is without the blanks at its end.
std::size_t WithoutTrailingBlanks(std::string_view text, std::string_view blanks)
{
    std::size_t length = text.size();
    while (length > 0 && IsBlank(text[length - 1], blanks))
        --length;
    return length;
}

}  // namespace

std::size_t LeadingBlanks(std::string_view text, std::string_view blanks)
{
    std::size_t count = 0;
    while (count < text.size() && IsBlank(text[count], blanks))
        ++count;
    return count;
}

void TTrimmedText::Add(std::string_view piece)
{
    if (length_ == 0)
        piece.remove_prefix(LeadingBlanks(piece, blanks_));
    const std::size_t text = WithoutTrailingBlanks(piece, blanks_);
    if (text > 0) {
        length_ += blanksAfterLength_ + text;
        Keep(kept_, blanksAfter_);
        Keep(kept_, piece.substr(0, text));
        last_ = piece[text - 1];
        blanksAfter_.clear();
        blanksAfterLength_ = 0;
        piece.remove_prefix(text);
    }
    blanksAfterLength_ += piece.size();
    Keep(blanksAfter_, piece);
}

void TTrimmedText::Keep(std::string& text, std::string_view more) const
{
    if (text.size() < keep_ && !more.empty())
        text.append(more.substr(0, keep_ - text.size()));
}

}  // namespace rechnomat::platform
