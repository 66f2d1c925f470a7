#pragma once
// The game's one random source. Seeded once per game (--seed N, or from the clock), so that a
// scripted playthrough with a fixed seed repeats exactly, on the desktop and in the browser alike:
// the engine is the standard's 64-bit Mersenne Twister, whose output the standard fixes, and the
// two draws are our own arithmetic rather than the standard library's distributions, which
// differ from one library to the next.

#include <cstdint>
#include <random>

namespace engine {

class random {
public:
    explicit random(std::uint64_t seed = 1)
        : m_engine(seed)
        , m_seed(seed)
    {
    }

    void reseed(std::uint64_t seed)
    {
        m_engine.seed(seed);
        m_seed = seed;
    }
    // The seed last given: a recorded session names it so that a replay can check it.
    std::uint64_t seed() const { return m_seed; }

    // A seed for a game given none: different at every start.
    static std::uint64_t seed_from_clock();

    // Uniform integer in [a, b). An empty range (b <= a) yields a.
    int range(int a, int b);
    // Uniform real in [a, b], both ends included.
    float range(float a, float b);

private:
    std::uint64_t below(std::uint64_t span);   // uniform in [0, span), span > 0
    double canonical();                        // uniform in [0, 1)

    std::mt19937_64 m_engine;
    std::uint64_t m_seed;
};

}
