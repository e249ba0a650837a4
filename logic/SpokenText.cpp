#include "logic/SpokenText.h"

namespace rechnomat::logic {

std::u16string SpokenForm(std::u16string_view text)
{
    constexpr std::u16string_view dash = u" - ";
    std::u16string spoken(text);
    for (std::size_t at = spoken.find(dash); at != std::u16string::npos; at = spoken.find(dash, at))
        spoken.replace(at, dash.size(), u", ");
    return spoken;
}

std::u16string SpokenWithTitle(std::u16string_view title, std::u16string_view text)
{
    const std::u16string spoken = SpokenForm(text);
    if (spoken.find_first_not_of(u' ') == std::u16string::npos)
        return std::u16string(title);
    return std::u16string(title) + u' ' + spoken;
}

}  // namespace rechnomat::logic
