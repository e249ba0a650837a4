#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/x11/SettingsManager.h"
#include "tests/support/CaseName.h"

namespace rechnomat::platform::x11 {
namespace {

constexpr std::uint32_t Dpi96 = 96 * 1024;

// An _XSETTINGS_SETTINGS property as a settings manager writes it: the
// header, then each setting's kind, name, serial and value.
class TProperty {
public:
    TProperty(bool mostSignificantFirst, std::uint32_t count) : mostSignificantFirst_(mostSignificantFirst)
    {
        bytes_ += static_cast<char>(mostSignificantFirst);
        bytes_.append(3, '\0');
        Card32(1);
        Card32(count);
    }

    TProperty& Integer(std::string_view name, std::uint32_t serial, std::uint32_t value)
    {
        Head(0, name, serial);
        Card32(value);
        return *this;
    }

    TProperty& Text(std::string_view name, std::uint32_t serial, std::string_view value)
    {
        Head(1, name, serial);
        Card32(static_cast<std::uint32_t>(value.size()));
        Padded(value);
        return *this;
    }

    TProperty& Colour(std::string_view name, std::uint32_t serial)
    {
        Head(2, name, serial);
        bytes_.append(8, '\x7F');
        return *this;
    }

    // The bytes, less the last `cut`.
    std::string Bytes(std::size_t cut = 0) const { return bytes_.substr(0, bytes_.size() - cut); }

private:
    void Head(char kind, std::string_view name, std::uint32_t serial)
    {
        bytes_ += kind;
        bytes_ += '\0';
        Number(static_cast<std::uint32_t>(name.size()), 2);
        Padded(name);
        Card32(serial);
    }

    void Card32(std::uint32_t value) { Number(value, 4); }

    void Number(std::uint32_t value, int width)
    {
        for (int index = 0; index < width; ++index) {
            const int shift = 8 * (mostSignificantFirst_ ? width - 1 - index : index);
            bytes_ += static_cast<char>(value >> shift & 0xFF);
        }
    }

    void Padded(std::string_view text)
    {
        bytes_ += text;
        bytes_.append((4 - text.size() % 4) % 4, '\0');
    }

    bool mostSignificantFirst_;
    std::string bytes_;
};

struct TCase {
    const char* name;
    std::string property;
    std::optional<std::int32_t> expected;
};

class XftDpiSettings : public testing::TestWithParam<TCase> {};

TEST_P(XftDpiSettings, AreReadAsTheToolkitReadsThem)
{
    EXPECT_EQ(XftDpiSetting(GetParam().property), GetParam().expected);
}

const TCase Cases[] = {
    {"LeastSignificantFirst", TProperty(false, 1).Integer("Xft/DPI", 1, Dpi96).Bytes(), Dpi96},
    {"MostSignificantFirst", TProperty(true, 1).Integer("Xft/DPI", 1, Dpi96).Bytes(), Dpi96},
    {"AfterOtherKinds",
     TProperty(false, 4)
         .Text("Net/ThemeName", 3, "Adwaita")
         .Colour("Gtk/Color", 2)
         .Integer("Xft/Antialias", 5, 1)
         .Integer("Xft/DPI", 1, 147456)
         .Bytes(),
     147456},
    {"NegativeValue", TProperty(false, 1).Integer("Xft/DPI", 1, 0xFFFFFC00).Bytes(), -1024},
    {"TextOfANumber", TProperty(false, 1).Text("Xft/DPI", 1, "9830400").Bytes(), 9830400},
    {"TextOfNoNumber", TProperty(false, 1).Text("Xft/DPI", 1, "96 dpi").Bytes(), std::nullopt},
    {"Colour", TProperty(false, 1).Colour("Xft/DPI", 1).Bytes(), std::nullopt},
    {"None", TProperty(false, 1).Integer("Xft/dpi", 1, Dpi96).Bytes(), std::nullopt},
    {"NewerSerialWins", TProperty(false, 2).Integer("Xft/DPI", 7, 9830400).Integer("Xft/DPI", 3, Dpi96).Bytes(),
     9830400},
    {"NegativeSerialNeverCounts",
     TProperty(false, 2).Integer("Xft/DPI", 0xFFFFFFFF, 9830400).Integer("Xft/DPI", 0, Dpi96).Bytes(), Dpi96},
    {"SettingsBeforeOneCutShort",
     TProperty(false, 2).Integer("Xft/DPI", 1, Dpi96).Integer("Xft/DPI", 2, 9830400).Bytes(1), Dpi96},
    {"CutShort", TProperty(false, 1).Integer("Xft/DPI", 1, Dpi96).Bytes(1), std::nullopt},
    {"NameRunningPastTheEnd", TProperty(false, 1).Integer("Xft/DPI", 1, Dpi96).Bytes(13), std::nullopt},
    {"CountBeyondTheSettings", TProperty(false, 0xFFFFFFFF).Integer("Xft/DPI", 1, Dpi96).Bytes(), Dpi96},
    {"UnknownByteOrder", "\x02" + TProperty(false, 1).Integer("Xft/DPI", 1, Dpi96).Bytes().substr(1), std::nullopt},
    {"ShorterThanTheHeader", TProperty(false, 0).Bytes(1), std::nullopt},
    {"Empty", "", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Table, XftDpiSettings, testing::ValuesIn(Cases), test::CaseName());

struct TThemeCase {
    const char* name;
    std::string property;
    std::optional<std::string> expected;
};

class ThemeNameSettings : public testing::TestWithParam<TThemeCase> {};

TEST_P(ThemeNameSettings, AreReadAsTexts)
{
    EXPECT_EQ(ThemeNameSetting(GetParam().property), GetParam().expected);
}

const TThemeCase ThemeCases[] = {
    {"AmongOthers",
     TProperty(true, 3)
         .Integer("Xft/DPI", 1, Dpi96)
         .Text("Net/ThemeName", 4, "HighContrast")
         .Text("Net/IconThemeName", 2, "Adwaita")
         .Bytes(),
     "HighContrast"},
    {"NewerSerialWins",
     TProperty(false, 2).Text("Net/ThemeName", 9, "HighContrastInverse").Text("Net/ThemeName", 3, "Adwaita").Bytes(),
     "HighContrastInverse"},
    {"Empty", TProperty(false, 1).Text("Net/ThemeName", 1, "").Bytes(), ""},
    {"AnInteger", TProperty(false, 1).Integer("Net/ThemeName", 1, 7).Bytes(), std::nullopt},
    {"CutShort", TProperty(false, 1).Text("Net/ThemeName", 1, "HighContrast").Bytes(5), std::nullopt},
    {"None", TProperty(false, 1).Integer("Xft/DPI", 1, Dpi96).Bytes(), std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Table, ThemeNameSettings, testing::ValuesIn(ThemeCases), test::CaseName());

}  // namespace
}  // namespace rechnomat::platform::x11
