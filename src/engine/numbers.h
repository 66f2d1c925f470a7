#pragma once
// Numbers read from text and written back the same way everywhere: the whole text must be the
// number (no leading space or plus sign, no trailing words, nothing out of the type's range),
// in the C locale, as std::from_chars reads it.
//
// The web build's libc++ (clang 14) has no floating-point from_chars or to_chars; there the
// floating-point reads go through strtod with from_chars's rules checked by hand, and the writes
// through printf's %.9g, which reads back to the same float.

#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace engine {

template <class T>
bool read_number(std::string_view text, T& out)
{
    if (text.empty())
        return false;
#ifdef __EMSCRIPTEN__
    if constexpr (std::is_floating_point_v<T>) {
        std::string_view digits = text.front() == '-' ? text.substr(1) : text;
        if (digits.empty()
            || !(std::isdigit(static_cast<unsigned char>(digits.front())) || digits.front() == '.'
                || digits.front() == 'i' || digits.front() == 'n')
            || digits.substr(0, 2) == "0x" || digits.substr(0, 2) == "0X")
            return false;
        std::string copy(text);
        char* end = nullptr;
        errno = 0;
        double v = std::strtod(copy.c_str(), &end);
        if (end != copy.c_str() + copy.size() || errno == ERANGE)
            return false;
        if (std::is_same_v<T, float> && std::isfinite(v) && std::fabs(v) > FLT_MAX)
            return false;
        out = static_cast<T>(v);
        return true;
    } else
#endif
    {
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && end == text.data() + text.size();
    }
}

// A float as text that read_number gives back bit for bit.
inline std::string number_text(float v)
{
    char buf[32];
#ifdef __EMSCRIPTEN__
    int n = std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
    return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string("0");
#else
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
#endif
}

}
