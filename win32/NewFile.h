#pragma once

#include <optional>
#include <string>

namespace rechnomat::win32 {

// A new, empty file of a name of its own in the folder; nothing when none
// can be made there. (GetTempFileName is not used: Wine's reports a name
// it could not make as made.)
std::optional<std::wstring> CreateNewFile(const std::wstring& folder);

}  // namespace rechnomat::win32
