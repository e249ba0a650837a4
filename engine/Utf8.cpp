#include "engine/Utf8.h"

namespace rechnomat {

namespace {

bool IsCharacter(char32_t c)
{
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

void AppendUtf8(std::string& out, char32_t c)
{
    if (!IsCharacter(c))
        c = 0xFFFD;
    if (c < 0x80) {
        out += static_cast<char>(c);
        return;
    }
    int continuation = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    static constexpr unsigned char Lead[] = {0, 0xC0, 0xE0, 0xF0};
    out += static_cast<char>(Lead[continuation] | (c >> (6 * continuation)));
    while (continuation-- > 0)
        out += static_cast<char>(0x80 | ((c >> (6 * continuation)) & 0x3F));
}

}  // namespace

std::string ToUtf8(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text)
        AppendUtf8(out, c);
    return out;
}

std::optional<std::u32string> FromUtf8(std::string_view bytes)
{
    std::u32string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i++]);
        if (lead < 0x80) {
            text += lead;
            continue;
        }
        const int continuation = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        if (continuation == 0 || lead > 0xF4 || bytes.size() - i < static_cast<std::size_t>(continuation))
            return std::nullopt;
        char32_t c = lead & (0x3F >> continuation);
        for (int k = 0; k < continuation; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i++]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            c = (c << 6) | (next & 0x3F);
        }
        static constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
        if (c < Smallest[continuation] || !IsCharacter(c))
            return std::nullopt;
        text += c;
    }
    return text;
}

}  // namespace rechnomat
