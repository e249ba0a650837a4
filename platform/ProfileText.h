#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rechnomat::platform {

// The text of a settings file, parsed by the INI format's rules:
// lines end in CR LF, LF or CR; ";" starts a comment; "[name" starts a
// section (up to the first "]"); other lines with "=" are entries. Edits
// change one line or add lines and keep every other byte. A UTF-8 mark is
// skipped and kept; a UTF-16 file is neither read nor written.
class TProfileText {
public:
    explicit TProfileText(std::string bytes);

    // The processed value of the first matching key in the first matching
    // section: blanks around it removed, one pair of enclosing quotes taken
    // off. Nothing when the section or key is missing.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

    // The whole file with the key set; nothing when the file is UTF-16 or
    // the names or value would break the format.
    std::optional<std::string> WithValue(std::string_view section, std::string_view key, std::string_view value) const;

private:
    struct TLine {
        std::size_t begin;
        std::size_t end;  // of the text; the terminator runs to the next line's begin
    };
    struct TPlace {
        std::optional<std::size_t> header;      // index of the section's header line
        std::optional<std::size_t> entry;       // of the key's line
        std::optional<std::size_t> lastFilled;  // the section's last line that is no blank or comment
    };

    std::string_view Text(const TLine& line) const;
    TPlace Find(std::string_view section, std::string_view key) const;

    std::string mark_;  // a UTF-8 byte-order mark, kept as it was
    std::string body_;
    std::vector<TLine> lines_;
    bool utf16_ = false;
};

}  // namespace rechnomat::platform
