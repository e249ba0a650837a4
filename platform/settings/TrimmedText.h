#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rechnomat::platform {

// How many of the text's first characters are `blanks`.
std::size_t LeadingBlanks(std::string_view text, std::string_view blanks);

// A text that comes in pieces, without the blanks at either of its ends,
// kept only up to a length: a longer one is known by its start, its length
// and its last character, so that a huge text costs no memory.
//   "  a b ", " " and "c  " with the blanks " " give "a b  c"
class TTrimmedText {
public:
    TTrimmedText(std::string_view blanks, std::size_t keep) : blanks_(blanks), keep_(keep) {}

    void Add(std::string_view piece);

    // The text's first `keep` characters: all of it when Length() allows.
    std::string_view Start() const { return kept_; }
    std::uint64_t Length() const { return length_; }
    char Last() const { return last_; }

private:
    void Keep(std::string& text, std::string_view more) const;

    std::string_view blanks_;
    std::size_t keep_;
    std::string kept_;
    std::uint64_t length_ = 0;
    char last_ = '\0';
    // Blanks after the text so far: part of it if more text follows.
    std::string blanksAfter_;
    std::uint64_t blanksAfterLength_ = 0;
};

}  // namespace rechnomat::platform
