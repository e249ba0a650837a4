#include "platform/LocaleDecimalSeparator.h"

#include <clocale>
#include <cstdlib>
#include <cwchar>
#include <langinfo.h>
#include <locale.h>
#include <optional>
#include <string_view>

namespace rechnomat::platform {

namespace {

// The numeric locale's name by the environment's precedence.
const char* NumericLocaleName()
{
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0')
            return value;
    }
    return "C";
}

// A locale object of its own, so that the process's locale stays as it is,
// with the two categories the separator needs, its text and the encoding
// it is written in: loading the locale's other files would only slow the
// start.
class LocaleObject {
public:
    explicit LocaleObject(const char* name) : locale_(newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, name, locale_t{})) {}
    ~LocaleObject()
    {
        if (locale_ != locale_t{})
            freelocale(locale_);
    }
    LocaleObject(const LocaleObject&) = delete;
    LocaleObject& operator=(const LocaleObject&) = delete;

    locale_t Get() const { return locale_; }

private:
    locale_t locale_;
};

// Makes `locale` the calling thread's locale while it lives.
class ThreadLocale {
public:
    explicit ThreadLocale(locale_t locale) : previous_(uselocale(locale)) {}
    ~ThreadLocale() { uselocale(previous_); }
    ThreadLocale(const ThreadLocale&) = delete;
    ThreadLocale& operator=(const ThreadLocale&) = delete;

private:
    locale_t previous_;
};

// The one character that `text`, in the locale's encoding, holds.
std::optional<char32_t> SingleCharacter(std::string_view text, locale_t locale)
{
    const ThreadLocale scope(locale);
    std::mbstate_t state{};
    wchar_t character = 0;
    const std::size_t length = std::mbrtowc(&character, text.data(), text.size(), &state);
    if (text.empty() || length != text.size())
        return std::nullopt;
    return static_cast<char32_t>(character);
}

}  // namespace

char32_t LocaleSeparatorOf(const char* localeName)
{
    const LocaleObject locale(localeName);
    if (locale.Get() == locale_t{})
        return U'.';
    return SingleCharacter(nl_langinfo_l(RADIXCHAR, locale.Get()), locale.Get()).value_or(U'.');
}

char32_t ReadLocaleSeparator()
{
    return LocaleSeparatorOf(NumericLocaleName());
}

}  // namespace rechnomat::platform
