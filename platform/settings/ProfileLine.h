#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/settings/TrimmedText.h"

namespace rechnomat::platform {

// The longest value a read gives: a buffer of 1024 with its NUL.
constexpr std::size_t MaxValueLength = 1023;

// Whether two names are the same in a settings file: letters of either case.
bool SameName(std::string_view a, std::string_view b);

enum class TLineKind { Blank, Comment, Header, Entry, Bare };

// How much of a line is looked at: enough to tell headers, entries' keys
// as well, or their values too.
enum class TDetail { Headers, Keys, Values };

// One line of a settings file, told from its text as it comes, piece by
// piece: after leading blanks, ";" starts a comment and "[" a header,
// whose name runs to the first "]"; any other line with a "=" is an entry,
// its key the text before the first "=".
//   "  ; Left=1"     a comment     "[ Window ] x"  the header of Window
//   " Left = '7' "   Left, 7       "Left"          a bare line
// Names are kept up to `nameLength` characters, enough to match names of
// that length. Looking only for headers, entries are taken for bare lines.
class TProfileLine {
public:
    TProfileLine(std::size_t nameLength, TDetail detail);

    void Add(std::string_view piece);

    TLineKind Kind() const { return kind_; }

    // Whether the header's section or the entry's key is `name`.
    bool Names(std::string_view name) const;

    // The header's section or the entry's key as the file spells it (its
    // start, if longer than `nameLength`).
    std::string_view Name() const { return name_.Start(); }

    // The entry's value: blanks around it and one pair of quotes enclosing
    // it taken off, cut at MaxValueLength.
    std::string Value() const;

private:
    enum class TPart { Start, Name, Key, Value, Rest };

    void Classify(char first);

    TPart part_ = TPart::Start;
    TLineKind kind_ = TLineKind::Blank;
    TDetail detail_;
    TTrimmedText name_;
    TTrimmedText value_;
};

}  // namespace rechnomat::platform
