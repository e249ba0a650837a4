/*
 * Splits a settings file's bytes into lines once, then looks up values and builds edited copies
 * from them. The constructor sets the UTF-8 mark aside and records each line as offsets into
 * body_; Find walks these to locate the section, the key and the place for a new key, for Value
 * and WithValue alike. An edit leaves the object as it was and returns the whole new text, so a
 * further edit must start from an object made of that text.
 */
#include "platform/ProfileText.h"

#include <algorithm>

namespace rechnomat::platform {

namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view NewLine = "\r\n";

std::string_view Trim(std::string_view text, std::string_view blanks)
{
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    // Some character here is no blank, so find_last_not_of cannot fail.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Names in the file lose spaces and tabs around them, the caller's only spaces.
std::string_view FileName(std::string_view name)
{
    return Trim(name, " \t");
}

std::string_view CallerName(std::string_view name)
{
    return Trim(name, " ");
}

// Only ASCII letters are folded; other bytes must match exactly.
bool SameName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

enum class TKind { Blank, Comment, Header, Entry, Bare };

// The first character after leading blanks decides.
TKind KindOf(std::string_view line)
{
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return TKind::Blank;
    if (line[first] == ';')
        return TKind::Comment;
    if (line[first] == '[')
        return TKind::Header;
    return line.find('=') == std::string_view::npos ? TKind::Bare : TKind::Entry;
}

std::string_view HeaderName(std::string_view line)
{
    // Without a "]", find gives npos and the name runs to the end of the line.
    std::string_view text = line.substr(line.find('[') + 1);
    return FileName(text.substr(0, text.find(']')));
}

std::string_view EntryKey(std::string_view line)
{
    return FileName(line.substr(0, line.find('=')));
}

// After the first "=": blanks off both ends, then one pair of matching
// quotes around the whole.
std::string ProcessedValue(std::string_view line)
{
    std::string_view value = Trim(line.substr(line.find('=') + 1), " \t\v");
    // The minimum of 2 keeps a lone quote from pairing with itself. Blanks inside the quotes stay,
    // as the trimming came before.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

// Also names with a tab at either end: the file's names lose it, so the
// key written would never be read back.
bool BreaksTheFormat(std::string_view section, std::string_view key, std::string_view value)
{
    auto hasLineBreak = [](std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; };
    // Such names would be read back as something else: the key "a=b" with the value 1 would become
    // the key "a" with the value "b=1". The explicit length 3 keeps the NUL in the set of
    // forbidden characters.
    return section.empty() || key.empty() || hasLineBreak(section) || hasLineBreak(key) ||
           FileName(section) != section || FileName(key) != key ||
           value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos ||
           section.find(']') != std::string_view::npos || key.find('=') != std::string_view::npos ||
           key.front() == ';' || key.front() == '[';
}

}  // namespace

TProfileText::TProfileText(std::string bytes)
{
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        // The body and the lines stay empty, so Value and WithValue test this flag before anything
        // else.
        utf16_ = true;
        return;
    }
    if (bytes.starts_with(Utf8Mark)) {
        mark_ = Utf8Mark;
        bytes.erase(0, Utf8Mark.size());
    }
    body_ = std::move(bytes);
    for (std::size_t begin = 0; begin < body_.size();) {
        // Without a further line break find_first_of gives npos, the largest size, which min turns
        // into the end of the body.
        const std::size_t end = std::min(body_.find_first_of("\r\n", begin), body_.size());
        // For "a=1\r\nb" the lines are 0 to 3 and 5 to 6.
        lines_.push_back({begin, end});
        begin = end == body_.size() ? end : end + 1;
        if (end < body_.size() && body_[end] == '\r' && begin < body_.size() && body_[begin] == '\n')
            ++begin;  // CR LF ends one line
    }
}

std::string_view TProfileText::Text(const TLine& line) const
{
    return std::string_view(body_).substr(line.begin, line.end - line.begin);
}

TProfileText::TPlace TProfileText::Find(std::string_view section, std::string_view key) const
{
    TPlace place;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::string_view line = Text(lines_[i]);
        const TKind kind = KindOf(line);
        if (kind == TKind::Header) {
            if (place.header)
                break;  // the section ends at the next header
            if (SameName(HeaderName(line), section)) {
                place.header = i;
                // In a section without entries a new key goes right below the header. This also
                // makes lastFilled set whenever header is, which WithValue relies on.
                place.lastFilled = i;
            }
            continue;
        }
        if (!place.header)
            continue;
        if (kind == TKind::Entry || kind == TKind::Bare)
            place.lastFilled = i;
        // The first of several equal keys wins; the walk still goes on to the section's end.
        if (kind == TKind::Entry && !place.entry && SameName(EntryKey(line), key))
            place.entry = i;
    }
    return place;
}

std::optional<std::string> TProfileText::Value(std::string_view section, std::string_view key) const
{
    if (utf16_)
        return std::nullopt;
    const TPlace place = Find(CallerName(section), CallerName(key));
    if (!place.entry)
        return std::nullopt;
    return ProcessedValue(Text(lines_[*place.entry]));
}

std::optional<std::string> TProfileText::WithValue(std::string_view section, std::string_view key,
                                                   std::string_view value) const
{
    section = CallerName(section);
    key = CallerName(key);
    if (utf16_ || BreaksTheFormat(section, key, value))
        return std::nullopt;
    const TPlace place = Find(section, key);
    std::string text = body_;
    if (place.entry) {
        // The key keeps its spelling; the line its own line break.
        const TLine& line = lines_[*place.entry];
        const bool terminated = line.end < text.size();
        // Blanks around the old key and "=" are dropped: "  Key = 1" set to 2 becomes "Key=2".
        std::string replacement = std::string(EntryKey(Text(line))) + "=" + std::string(value);
        if (!terminated)
            replacement += NewLine;
        text.replace(line.begin, line.end - line.begin, replacement);
    } else if (place.header) {
        // After the section's last entry, so that blank lines and comments
        // above the next section stay with it.
        const TLine& line = lines_[*place.lastFilled];
        // The next line's begin lies past this line's terminator, so the new entry starts on a
        // line of its own.
        const std::size_t next =
            *place.lastFilled + 1 < lines_.size() ? lines_[*place.lastFilled + 1].begin : text.size();
        std::string insertion = std::string(key) + "=" + std::string(value) + std::string(NewLine);
        if (next == line.end)  // the file's last line, without a line break
            insertion.insert(0, NewLine);
        text.insert(next, insertion);
    } else {
        // A last line without a line break would otherwise swallow the new header.
        if (!text.empty() && text.back() != '\n' && text.back() != '\r')
            text += NewLine;
        text += "[" + std::string(section) + "]" + std::string(NewLine) + std::string(key) + "=" + std::string(value) +
                std::string(NewLine);
    }
    // The line offsets count from behind the mark, so it returns only after the edit.
    return mark_ + text;
}

}  // namespace rechnomat::platform
