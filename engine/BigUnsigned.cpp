/*
 * Stores a number as 64-bit words, lowest first, in a fixed array of which size_ words are in use.
 * The highest used word is never zero, and zero itself has size 0; BitLength and CompareScaled
 * depend on this, so operations that can leave zero words on top end with Trim. Words past size_
 * hold leftovers, and reads that may go there use Word, which gives 0. Divide combines the other
 * operations: it estimates from the leading bits, multiplies back and corrects by subtracting.
 */
#include "engine/BigUnsigned.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace rechnomat {

BigUnsigned::BigUnsigned(std::uint64_t value)
{
    if (value != 0) {
        words_[0] = value;
        size_ = 1;
    }
}

// Copies only the words in use: the full array is 8 KiB.
BigUnsigned::BigUnsigned(const BigUnsigned& other) : size_(other.size_)
{
    std::copy_n(other.words_.begin(), size_, words_.begin());
}

BigUnsigned& BigUnsigned::operator=(const BigUnsigned& other)
{
    size_ = other.size_;
    std::copy_n(other.words_.begin(), size_, words_.begin());
    return *this;
}

int BigUnsigned::BitLength() const
{
    return size_ == 0 ? 0 : 64 * size_ - std::countl_zero(words_[size_ - 1]);
}

UInt128 BigUnsigned::Bits128(int shift) const
{
    const int first = shift / 64;
    const int bit = shift % 64;
    auto shiftedWord = [&](int index) {
        return bit == 0 ? Word(index) : (Word(index) >> bit) | (Word(index + 1) << (64 - bit));
    };
    return (static_cast<UInt128>(shiftedWord(first + 1)) << 64) | shiftedWord(first);
}

void BigUnsigned::MultiplyAdd(std::uint64_t factor, std::uint64_t addend)
{
    UInt128 carry = addend;
    for (int i = 0; i < size_; ++i) {
        // Cannot overflow: the largest product plus the largest carry is (2^64 - 1) × 2^64, so the
        // next carry fits a word again.
        const UInt128 product = static_cast<UInt128>(words_[i]) * factor + carry;
        words_[i] = static_cast<std::uint64_t>(product);
        carry = product >> 64;
    }
    if (carry != 0) {
        Resize(size_ + 1);
        words_[size_ - 1] = static_cast<std::uint64_t>(carry);
    }
    Trim();
}

void BigUnsigned::MultiplyByPowerOf5(int exponent)
{
    // The exponent must not be negative, as it ends up as an index. For 60 the loop multiplies by
    // 5^27 twice, and the last step by 5^6.
    constexpr int Largest = static_cast<int>(WordPowersOf5.size()) - 1;
    for (; exponent > Largest; exponent -= Largest)
        MultiplyAdd(WordPowersOf5[Largest]);
    MultiplyAdd(WordPowersOf5[exponent]);
}

void BigUnsigned::ShiftLeft(int bits)
{
    if (size_ == 0 || bits == 0)
        return;
    const int words = bits / 64;
    const int bit = bits % 64;
    const int oldSize = size_;
    Resize(oldSize + words + 1);
    words_[oldSize + words] = bit == 0 ? 0 : words_[oldSize - 1] >> (64 - bit);
    // Runs from the top down, because each word moves to the same or a higher index; upwards, it
    // would overwrite words still to be read.
    for (int i = oldSize - 1; i > 0; --i)
        words_[i + words] = (words_[i] << bit) | (bit == 0 ? 0 : words_[i - 1] >> (64 - bit));
    words_[words] = words_[0] << bit;
    std::fill_n(words_.begin(), words, 0);
    Trim();
}

// The number must be at least as large as the one subtracted; a borrow out of the top word would
// be lost.
void BigUnsigned::Subtract(const BigUnsigned& smaller)
{
    std::uint64_t borrow = 0;
    for (int i = 0; i < size_; ++i) {
        const std::uint64_t subtrahend = smaller.Word(i);
        const std::uint64_t difference = words_[i] - subtrahend - borrow;
        borrow = (words_[i] < subtrahend || (words_[i] == subtrahend && borrow != 0)) ? 1 : 0;
        words_[i] = difference;
    }
    Trim();
}

void BigUnsigned::Resize(int size)
{
    if (size > Capacity)
        throw std::length_error("BigUnsigned capacity exceeded");
    size_ = size;
}

void BigUnsigned::Trim()
{
    while (size_ > 0 && words_[size_ - 1] == 0)
        --size_;
}

int CompareScaled(const BigUnsigned& a, const BigUnsigned& b, int shift)
{
    if (shift < 0)
        return -CompareScaled(b, a, -shift);
    // A zero has no leading bit, so adding the shift to its length would make it look larger than
    // it is.
    if (b.IsZero())
        return a.IsZero() ? 0 : 1;
    const int lengthA = a.BitLength();
    const int lengthB = b.BitLength() + shift;
    if (lengthA != lengthB)
        return lengthA < lengthB ? -1 : 1;
    const int words = shift / 64;
    const int bit = shift % 64;
    for (int i = (lengthA - 1) / 64; i >= 0; --i) {
        // Builds one word of b × 2^shift at a time, so no shifted copy is needed. The test for bit
        // 0 avoids a shift by 64, which is undefined.
        const std::uint64_t wordB = (b.Word(i - words) << bit) | (bit == 0 ? 0 : b.Word(i - words - 1) >> (64 - bit));
        if (a.Word(i) != wordB)
            return a.Word(i) < wordB ? -1 : 1;
    }
    return 0;
}

UInt128 Quotient::Rounded() const
{
    const bool up = remainderVersusHalf > 0 || (remainderVersusHalf == 0 && (whole & 1) != 0);
    // Widened before the addition, so that 2^64 - 1 rounded up gives 2^64 and not 0.
    return static_cast<UInt128>(whole) + (up ? 1 : 0);
}

Quotient Divide(const BigUnsigned& numerator, const BigUnsigned& denominator)
{
    // Divide the leading bits: the estimate is never below the quotient and
    // at most two above it, and it is exact when the denominator fits a word.
    const int shift = std::max(denominator.BitLength() - 64, 0);
    // The shift leaves at most 64 bits of the denominator, which must not be zero. As the quotient
    // is below 2^64, the numerator shifted alike fits 128 bits.
    const auto top = static_cast<std::uint64_t>(denominator.Bits128(shift));
    const UInt128 leading = numerator.Bits128(shift);
    if (shift == 0) {
        const auto remainder = static_cast<std::uint64_t>(leading % top);
        // Comparing the remainder with what is missing to the divisor avoids doubling it, which
        // could overflow. For 17 ÷ 5 that is 2 against 3, so below half.
        const std::uint64_t rest = top - remainder;
        return {static_cast<std::uint64_t>(leading / top), remainder == rest ? 0 : remainder > rest ? 1 : -1};
    }
    // The estimate may pass 2^64 - 1 although the quotient does not, hence the cap.
    auto whole = static_cast<std::uint64_t>(std::min<UInt128>(leading / top, UINT64_MAX));
    BigUnsigned product = denominator;
    product.MultiplyAdd(whole);
    while (CompareScaled(product, numerator, 0) > 0) {
        product.Subtract(denominator);
        --whole;
    }
    BigUnsigned remainder = numerator;
    remainder.Subtract(product);
    // The shift of -1 compares twice the remainder with the denominator: 3 of 5 gives 6 against 5,
    // so 1.
    return {whole, CompareScaled(remainder, denominator, -1)};
}

}  // namespace rechnomat
