#pragma once

#include <cstdint>

namespace engine {

/// Seeded random numbers that repeat exactly on every platform (PCG32; no standard distributions).
class Random {
public:
    /// Seed of the process-wide generator when --seed is not given.
    static constexpr std::uint64_t kDefaultSeed = 1;

    /// A generator started from the seed.
    explicit Random(std::uint64_t seed = kDefaultSeed);

    /// Restarts the sequence from the seed.
    void seed(std::uint64_t seed);
    /// The next raw 32-bit output.
    std::uint32_t nextUint();
    /// An int in [min, maxExclusive), every value equally likely; min when maxExclusive <= min.
    int range(int min, int maxExclusive);
    /// A float between min and maxInclusive, both ends included.
    float range(float min, float maxInclusive);
    /// A float in [0, 1], both ends included.
    float value();

    /// The process-wide generator; the app seeds it from --seed. Main thread only.
    static Random& global();

private:
    std::uint64_t state_ = 0;
};

} // namespace engine
