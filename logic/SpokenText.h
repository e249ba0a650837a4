#pragma once

#include <string>
#include <string_view>

// How a screen reader is to say the window's texts, the same for every
// front-end.
namespace rechnomat::logic {

// A text as spoken: an error text's dash read as a pause, not as "minus":
// "ERROR - OVERFLOW" -> "ERROR, OVERFLOW". Numbers are unchanged ("-7").
std::u16string SpokenForm(std::u16string_view text);

// A label read with its title, as one text: "Wyświetlacz:" and "0" ->
// "Wyświetlacz: 0"; a blank value leaves the title alone ("LAction:").
std::u16string SpokenWithTitle(std::u16string_view title, std::u16string_view text);

}  // namespace rechnomat::logic
