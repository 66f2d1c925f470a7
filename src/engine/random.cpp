#include "engine/random.h"

#include <chrono>
#include <cmath>

namespace engine {

std::uint64_t random::seed_from_clock()
{
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())
        ^ static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// Both draws are written out here instead of taken from std::uniform_int_distribution and
// std::uniform_real_distribution, whose algorithms the standard leaves to each library: the
// desktop (libstdc++) and the browser (libc++) would give different games for one seed. These are
// the exact steps libstdc++ 12 takes on a 64-bit engine, so the desktop keeps the sequences its
// seeds, recordings and tests were made with, and every build now draws the same numbers.

namespace {

// The high and low 64 bits of a 64 x 64-bit product, in 32-bit halves (no 128-bit type needed).
struct wide_product {
    std::uint64_t high, low;
};

wide_product multiply(std::uint64_t a, std::uint64_t b)
{
    std::uint64_t a_lo = a & 0xffffffffu, a_hi = a >> 32;
    std::uint64_t b_lo = b & 0xffffffffu, b_hi = b >> 32;
    std::uint64_t lo_lo = a_lo * b_lo;
    std::uint64_t hi_lo = a_hi * b_lo;
    std::uint64_t lo_hi = a_lo * b_hi;
    std::uint64_t hi_hi = a_hi * b_hi;
    std::uint64_t middle = (lo_lo >> 32) + (hi_lo & 0xffffffffu) + lo_hi;
    return { hi_hi + (hi_lo >> 32) + (middle >> 32), (middle << 32) | (lo_lo & 0xffffffffu) };
}

}

std::uint64_t random::below(std::uint64_t span)
{
    // Lemire's nearly divisionless method: the high word of draw × span, redrawn while the low
    // word falls in the short first stretch that would make some values likelier than others.
    wide_product p = multiply(m_engine(), span);
    if (p.low < span) {
        std::uint64_t threshold = (0 - span) % span;
        while (p.low < threshold)
            p = multiply(m_engine(), span);
    }
    return p.high;
}

double random::canonical()
{
    // One 64-bit draw scaled into [0, 1); a draw that rounds up to 1 gives the largest double
    // below it.
    constexpr double two_to_the_64 = 18446744073709551616.0;
    double v = static_cast<double>(m_engine()) / two_to_the_64;
    return v >= 1 ? std::nextafter(1.0, 0.0) : v;
}

int random::range(int a, int b)
{
    if (b <= a)
        return a;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    return static_cast<int>(a + static_cast<std::int64_t>(below(span)));
}

float random::range(float a, float b)
{
    if (!(b > a))
        return a;
    // A half-open draw over [a, the next double above b), so that b itself can come out. Each step
    // is its own statement so that no compiler fuses the multiply and the add (which would round
    // differently).
    double low = a;
    double high = std::nextafter(static_cast<double>(b), HUGE_VAL);
    double width = high - low;
    double scaled = canonical() * width;
    double v = scaled + low;
    return static_cast<float>(v > b ? b : v);
}

}
