/*
 * Formats integers and measures or cuts UTF-8 text by UTF-16 units. The number helpers build on
 * the digits of the magnitude and add the sign separately; the text helpers step from lead byte to
 * lead byte without checking the bytes between.
 */
#include "engine/format.h"

namespace engine {

std::string thousands(std::int64_t value)
{
    bool negative = value < 0;
    // Negating in unsigned arithmetic also works for the lowest int64, whose magnitude does not
    // fit the signed type.
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (negative)
        out.push_back('-');
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // For 1234567 commas go in at i = 1 and i = 4, with 6 and 3 digits left.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

std::string zero_pad(std::int64_t value, int width)
{
    bool negative = value < 0;
    std::string digits =
        std::to_string(negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value));
    // The width counts digits without the sign: zero_pad(-7, 3) gives "-007".
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

namespace {

// Byte length of the UTF-8 sequence that starts with `lead`; malformed bytes count as one.
std::size_t sequence_length(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead >> 5) == 0x6)
        return 2;
    if ((lead >> 4) == 0xE)
        return 3;
    if ((lead >> 3) == 0x1E)
        return 4;
    return 1;
}

}

std::size_t utf16_length(std::string_view utf8)
{
    std::size_t units = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t len = sequence_length(static_cast<unsigned char>(utf8[i]));
        units += len == 4 ? 2 : 1;
        i += len;
    }
    return units;
}

std::string utf16_prefix(std::string_view utf8, std::size_t units)
{
    std::size_t taken = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::size_t len = sequence_length(static_cast<unsigned char>(utf8[i]));
        std::size_t cost = len == 4 ? 2 : 1;
        if (taken + cost > units)
            break;
        taken += cost;
        i += len;
    }
    // A sequence cut short at the end of the text can carry i past it.
    if (i > utf8.size())
        i = utf8.size();
    return std::string(utf8.substr(0, i));
}

}
