#pragma once
// Text helpers the game's labels and save keys need: thousands separators, zero padding, and
// lengths and prefixes counted in UTF-16 code units (the unit a letter-by-letter reveal counts).

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// 1234567 -> "1,234,567"; negative numbers keep their sign: -1234 -> "-1,234".
std::string thousands(std::int64_t value);

// zero_pad(7, 3) -> "007". Wider numbers are not cut: zero_pad(1234, 2) -> "1234".
std::string zero_pad(std::int64_t value, int width);

// Length of a UTF-8 string in UTF-16 code units (a character outside the BMP counts two).
std::size_t utf16_length(std::string_view utf8);

// The leading `units` UTF-16 code units of a UTF-8 string, as UTF-8. Never splits a character:
// a surrogate pair that does not fit whole is left out.
std::string utf16_prefix(std::string_view utf8, std::size_t units);

}
