/*
 * Sorts one settings line that arrives in pieces and gathers its name and, if asked for, its
 * value. Add keeps its state between calls, so a line may be split anywhere; Names and Value
 * answer from what was gathered.
 */
#include "platform/ProfileLine.h"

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

// Only ASCII letters are folded; other bytes must match exactly, whatever the locale.
bool SameName(std::string_view a, std::string_view b)
{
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
            const std::size_t first = LeadingBlanks(piece, " \t");
            // A piece of blanks alone decides nothing, so the next piece is still looked at as the
            // line's start.
            if (first == piece.size())
                return;
            const char c = piece[first];
            const bool key = c != ';' && c != '[' && detail_ != TDetail::Headers;
            // A key line is Bare until its "=" turns up: "ke" leaves it Bare, and a following
            // "y=5" makes it an Entry.
            kind_ = c == ';' ? TLineKind::Comment : c == '[' ? TLineKind::Header : TLineKind::Bare;
            part_ = c == '[' ? TPart::Name : key ? TPart::Key : TPart::Rest;
            piece.remove_prefix(c == '[' ? first + 1 : first);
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

bool TProfileLine::Names(std::string_view name) const
{
    // A name that was not kept whole matches nothing; otherwise its kept beginning could pass for
    // a shorter name.
    return name_.Length() == name_.Start().size() && SameName(name_.Start(), name);
}

std::string TProfileLine::Value() const
{
    std::string_view value = value_.Start();
    if (value_.Length() >= 2 && IsQuote(value.front()) && value_.Last() == value.front()) {
        value.remove_prefix(1);
        // In a value longer than the kept text, the closing quote lies beyond it, so the last kept
        // character belongs to the value and stays.
        if (value_.Length() <= KeptValueLength)
            value.remove_suffix(1);
    }
    return std::string(value.substr(0, MaxValueLength));
}

}  // namespace rechnomat::platform
