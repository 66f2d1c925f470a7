#pragma once
// The game's one random source. Seeded once per game (--seed N, or from the clock), so that a
// scripted playthrough with a fixed seed repeats exactly.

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
    std::mt19937_64 m_engine;
    std::uint64_t m_seed;
};

}
