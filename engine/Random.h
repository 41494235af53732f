#pragma once

// The game's random draws: the RandomSource interface, PickOf for a pick of n, and the scripted
// and seeded generators of the tests and benchmarks.

#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

// The game's uniform pseudo-random generator: every draw is a new number r
// with 0 <= r < 1, in single precision. The platform layer provides the
// seeded generator of the running game; tests and benchmarks use the two
// below.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float Rnd() = 0;
};

// A pick of n: integer part of (n * r) + 1, so 1 <= k <= n. The product is
// formed in double precision: in single precision a draw just below 1 times
// a large n rounds up to n itself and the pick would land one past the end.
inline int PickOf(int n, float r)
{
    int k = static_cast<int>(static_cast<double>(n) * static_cast<double>(r)) + 1;
    if (k > n) k = n;
    if (k < 1) k = 1;
    return k;
}

// Returns the given draws in order, then starts again from the first one
// (an empty list draws 0). DrawCount() tells how many draws were taken.
class ScriptedRandom : public RandomSource {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<float> draws) : draws_(std::move(draws)) {}
    float Rnd() override
    {
        ++count_;
        if (draws_.empty()) return 0.0f;
        float r = draws_[next_];
        next_ = (next_ + 1) % draws_.size();
        return r;
    }
    std::size_t DrawCount() const { return count_; }

private:
    std::vector<float> draws_;
    std::size_t next_ = 0;
    std::size_t count_ = 0;
};

// A seeded generator of the standard library, for tests and benchmarks:
// 24 random bits scaled by 2^-24, so every draw is exact in single
// precision and never reaches 1.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed = 1) : engine_(seed) {}
    float Rnd() override { return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f); }

private:
    std::mt19937 engine_;
};
