#include "engine/ExtendedFormat.h"

#include <cstdio>
#include <cstring>

namespace rechnomat {

// x86-64 stores the significand in bytes 0-7 and sign and exponent in 8-9,
// little-endian; the remaining bytes of a long double are padding.
ExtendedBits BitsOf(long double value)
{
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &value, sizeof value);
    ExtendedBits bits;
    std::memcpy(&bits.significand, bytes, 8);
    std::uint16_t signAndExponent;
    std::memcpy(&signAndExponent, bytes + 8, 2);
    bits.negative = (signAndExponent & 0x8000) != 0;
    bits.exponent = signAndExponent & 0x7FFF;
    return bits;
}

long double ValueOf(const ExtendedBits& bits)
{
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &bits.significand, 8);
    const std::uint16_t signAndExponent =
        static_cast<std::uint16_t>((bits.negative ? 0x8000 : 0) | (bits.exponent & 0x7FFF));
    std::memcpy(bytes + 8, &signAndExponent, 2);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

std::string ToHex(const ExtendedBits& bits)
{
    char hex[21];
    std::snprintf(hex, sizeof hex, "%04X%016llX", (bits.negative ? 0x8000u : 0u) | bits.exponent,
                  static_cast<unsigned long long>(bits.significand));
    return hex;
}

std::optional<ExtendedBits> FromHex(std::string_view hex)
{
    if (hex.size() != 20)
        return std::nullopt;
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    for (std::size_t i = 0; i < hex.size(); ++i) {
        const char c = hex[i];
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                 : -1;
        if (digit < 0)
            return std::nullopt;
        std::uint64_t& part = i < 4 ? high : low;
        part = part * 16 + static_cast<std::uint64_t>(digit);
    }
    return ExtendedBits{(high & 0x8000) != 0, static_cast<std::uint16_t>(high & 0x7FFF), low};
}

}  // namespace rechnomat
