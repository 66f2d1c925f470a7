#include "engine/random.h"

#include <chrono>
#include <cmath>

namespace engine {

std::uint64_t random::seed_from_clock()
{
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())
        ^ static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

int random::range(int a, int b)
{
    if (b <= a)
        return a;
    // Draw on 64 bits so that every value of the span is equally likely.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    std::uniform_int_distribution<std::uint64_t> dist(0, span - 1);
    return static_cast<int>(a + static_cast<std::int64_t>(dist(m_engine)));
}

float random::range(float a, float b)
{
    if (!(b > a))
        return a;
    // uniform_real_distribution is half-open; nextafter makes the upper end reachable.
    std::uniform_real_distribution<double> dist(a, std::nextafter(static_cast<double>(b), HUGE_VAL));
    double v = dist(m_engine);
    return static_cast<float>(v > b ? b : v);
}

}
