/*
 * Classifies a line while its pieces arrive, with `part_` recording where the last piece stopped,
 * so a name or value may be split at any point. Add moves from Start to a name, key or value and
 * then to Rest, where further text is ignored. Kind, Names and Value are meant for after the
 * line's last piece: a line counts as bare until its "=" has come.
 */
#include "platform/settings/ProfileLine.h"

#include <algorithm>

namespace rechnomat::platform {

namespace {

// A quote off each end keeps one character more.
constexpr std::size_t KeptValueLength = MaxValueLength + 2;

bool IsQuote(char c)
{
    return c == '"' || c == '\'';
}

}  // namespace

bool SameName(std::string_view a, std::string_view b)
{
    // Only A to Z are folded, so other bytes, such as those of UTF-8 letters, must match exactly.
    // Passing both ends makes names of different lengths unequal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

TProfileLine::TProfileLine(std::size_t nameLength, TDetail detail)
    : detail_(detail), name_(" \t", nameLength), value_(" \t\v", detail == TDetail::Values ? KeptValueLength : 0)
{
}

void TProfileLine::Add(std::string_view piece)
{
    while (!piece.empty()) {
        switch (part_) {
        case TPart::Start: {
            // A piece of blanks alone leaves the state at Start, so the next piece is still
            // searched for the deciding character, and a line with nothing else stays Blank.
            piece.remove_prefix(LeadingBlanks(piece, " \t"));
            if (piece.empty())
                return;
            Classify(piece.front());
            if (kind_ == TLineKind::Header)
                piece.remove_prefix(1);  // the "["
            break;
        }
        case TPart::Name: {
            const std::size_t close = piece.find(']');
            name_.Add(piece.substr(0, close));
            if (close != std::string_view::npos)
                part_ = TPart::Rest;
            return;
        }
        case TPart::Key: {
            const std::size_t equals = piece.find('=');
            name_.Add(piece.substr(0, equals));
            if (equals == std::string_view::npos)
                return;
            kind_ = TLineKind::Entry;
            part_ = detail_ == TDetail::Values ? TPart::Value : TPart::Rest;
            piece.remove_prefix(equals + 1);
            break;
        }
        case TPart::Value: value_.Add(piece); return;
        case TPart::Rest: return;
        }
    }
}

// The first character after the blanks decides; an entry's "=" may come later.
void TProfileLine::Classify(char first)
{
    if (first == ';') {
        kind_ = TLineKind::Comment;
        part_ = TPart::Rest;
    } else if (first == '[') {
        kind_ = TLineKind::Header;
        part_ = TPart::Name;
    } else {
        kind_ = TLineKind::Bare;
        part_ = detail_ == TDetail::Headers ? TPart::Rest : TPart::Key;
    }
}

bool TProfileLine::Names(std::string_view name) const
{
    // The length is that of the whole name, not of the part kept: with `nameLength` 4, "Leftmost"
    // keeps "Left" but has length 8, so it doesn't match "Left".
    return name_.Length() == name_.Start().size() && SameName(name_.Start(), name);
}

std::string TProfileLine::Value() const
{
    std::string_view value = value_.Start();
    // A lone quote stays, since a pair needs two characters. 1023 characters in quotes have length
    // 1025, are kept whole and lose both quotes; with 1024 inside, the closing quote is beyond
    // what was kept, so only the opening one is removed before the cut.
    if (value_.Length() >= 2 && IsQuote(value.front()) && value_.Last() == value.front()) {
        value.remove_prefix(1);
        if (value_.Length() <= KeptValueLength)
            value.remove_suffix(1);
    }
    return std::string(value.substr(0, MaxValueLength));
}

}  // namespace rechnomat::platform
