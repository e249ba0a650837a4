#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/NumberText.h"
#include "engine/NumberTextPaths.h"
#include "tests/engine/TestValues.h"

// The fast paths of the number conversions against their exact paths: on
// every case where the fast path answers, identical bits. How often it
// declines is printed: a margin (ErrorMargin) too wide makes the
// conversions slow, one too narrow makes them wrong, which these cases show.
namespace rechnomat {
namespace {

struct Tally {
    long cases = 0;
    long declined = 0;

    void Print(const char* what) const
    {
        std::printf("%s: %ld cases, fast path declined %ld (%.4f %%)\n", what, cases, declined,
                    cases == 0 ? 0.0 : 100.0 * static_cast<double>(declined) / static_cast<double>(cases));
    }
};

// The values of the 200,000-value sweep (ValueToTextTest) and of the
// reference tables (tests/data).
std::vector<ExtendedBits> SweepValues()
{
    std::vector<ExtendedBits> values;
    std::mt19937_64 random(20261214);
    for (int i = 0; i < 200000; ++i) {
        const auto exponent = static_cast<std::uint16_t>(1 + random() % 0x7FFE);
        values.push_back({(random() & 1) != 0, exponent, random() | (1ULL << 63)});
    }
    return values;
}

std::vector<std::string> TableColumn(const std::string& file, bool second)
{
    std::ifstream in(std::string(RECHNOMAT_TEST_DATA) + "/" + file);
    EXPECT_TRUE(in) << file;
    std::vector<std::string> column;
    for (std::string line; std::getline(in, line);) {
        const auto tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos)
            continue;
        column.push_back(second ? line.substr(tab + 1) : line.substr(0, tab));
    }
    return column;
}

std::vector<ExtendedBits> TableValues()
{
    std::vector<ExtendedBits> values;
    for (const std::string& hex : TableColumn("value_to_text.tsv", false))
        values.push_back(FromHex(hex).value());
    for (const std::string& hex : TableColumn("text_to_value.tsv", true)) {
        if (const auto bits = FromHex(hex))
            values.push_back(*bits);
    }
    return values;
}

bool FiniteNonZeroNormal(const ExtendedBits& bits)
{
    return bits.exponent != 0 && bits.exponent != ExtendedMaxExponent && (bits.significand >> 63) != 0;
}

// The whole conversion both ways, and both division paths at the decimal
// exponent that the 18 digits come from and at its neighbours, where the
// conversion's search also divides (a whole part below 10^19 fits 64 bits).
void CompareDivisions(const ExtendedBits& bits, Tally& tally)
{
    const detail::EighteenDigits exact = detail::RoundToEighteenDigits(bits, false);
    ASSERT_EQ(detail::RoundToEighteenDigits(bits, true), exact) << ToHex(bits);
    const int binaryExponent = bits.exponent - ExtendedBias - 63;
    for (const int decimalExponent : {exact.exponent - 1, exact.exponent, exact.exponent + 1}) {
        const auto fast = detail::DivideByPowerOf10Fast(bits.significand, binaryExponent, decimalExponent);
        ++tally.cases;
        if (!fast) {
            ++tally.declined;
            continue;
        }
        const Quotient slow = detail::DivideByPowerOf10Exact(bits.significand, binaryExponent, decimalExponent);
        ASSERT_EQ(fast->Rounded(), slow.Rounded()) << ToHex(bits) << " ÷ 10^" << decimalExponent;
    }
}

// A decimal number as digits without leading or trailing zeros and the
// exponent of the last digit; nothing for a text that is none.
struct Decimal {
    std::string digits;
    long long exponent = 0;
};

std::optional<Decimal> DecimalOf(std::string_view text)
{
    Decimal decimal;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    bool afterSeparator = false;
    for (; i < text.size() && text[i] != 'E' && text[i] != 'e'; ++i) {
        if (text[i] == ',' && !afterSeparator) {
            afterSeparator = true;
        } else if (text[i] >= '0' && text[i] <= '9') {
            decimal.digits += text[i];
            decimal.exponent -= afterSeparator ? 1 : 0;
        } else {
            return std::nullopt;
        }
    }
    if (i < text.size()) {
        try {
            decimal.exponent += std::stoll(std::string(text.substr(i + 1)));
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    decimal.digits.erase(0, decimal.digits.find_first_not_of('0'));
    while (!decimal.digits.empty() && decimal.digits.back() == '0') {
        decimal.digits.pop_back();
        ++decimal.exponent;
    }
    return decimal;
}

// Both rounding paths, within the magnitudes where TextToValue takes them.
void CompareRoundings(const Decimal& decimal, Tally& tally)
{
    const long long magnitude = decimal.exponent + static_cast<long long>(decimal.digits.size());
    if (decimal.digits.empty() || decimal.digits.size() > 19 || magnitude < -4950 || magnitude > 4933)
        return;
    const int exponent = static_cast<int>(decimal.exponent);
    const auto fast = detail::RoundDecimalFast(decimal.digits, exponent);
    ++tally.cases;
    if (!fast) {
        ++tally.declined;
        return;
    }
    const auto exact = detail::RoundDecimalExact(decimal.digits, exponent);
    ASSERT_TRUE(exact.has_value()) << decimal.digits << "E" << exponent;
    ASSERT_EQ(ToHex(*fast), ToHex(*exact)) << decimal.digits << "E" << exponent;
}

TEST(FastPaths, DivisionsOfValueToTextGiveTheExactBits)
{
    Tally sweep;
    for (const ExtendedBits& bits : SweepValues())
        CompareDivisions(bits, sweep);
    Tally tables;
    for (const ExtendedBits& bits : TableValues()) {
        if (FiniteNonZeroNormal(bits))
            CompareDivisions(bits, tables);
    }
    sweep.Print("ValueToText divisions, sweep");
    tables.Print("ValueToText divisions, reference tables");
    EXPECT_LT(sweep.declined * 100, sweep.cases) << "the fast path declines 1 % or more";
}

// The texts: each sweep value's 15 digits as shown, its 18 digits, those
// with a 5 appended (19 digits, the most the fast path takes), and the
// reference tables' texts.
TEST(FastPaths, RoundingsOfTextToValueGiveTheExactBits)
{
    Tally sweep;
    for (const ExtendedBits& bits : SweepValues()) {
        const DecimalForm shown = ToDecimalForm(ValueOf(bits));
        if (!shown.digits.empty())
            CompareRoundings({shown.digits, shown.exponent - static_cast<long long>(shown.digits.size())}, sweep);
        const detail::EighteenDigits eighteen = detail::RoundToEighteenDigits(bits);
        if (auto decimal = DecimalOf(std::to_string(eighteen.digits) + "E" + std::to_string(eighteen.exponent)))
            CompareRoundings(*decimal, sweep);
        if (auto decimal = DecimalOf(std::to_string(eighteen.digits) + "5E" + std::to_string(eighteen.exponent - 1)))
            CompareRoundings(*decimal, sweep);
    }
    Tally tables;
    for (const std::string& text : TableColumn("text_to_value.tsv", false)) {
        if (const auto decimal = DecimalOf(text))
            CompareRoundings(*decimal, tables);
    }
    for (const std::string& text : TableColumn("value_to_text.tsv", true)) {
        if (const auto decimal = DecimalOf(text))
            CompareRoundings(*decimal, tables);
    }
    sweep.Print("TextToValue roundings, sweep");
    tables.Print("TextToValue roundings, reference tables");
    EXPECT_LT(sweep.declined * 100, sweep.cases) << "the fast path declines 1 % or more";
}

}  // namespace
}  // namespace rechnomat
