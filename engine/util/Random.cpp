#include "engine/util/Random.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
// Stream 54 of the published PCG32 test vectors, so the output can be checked against them.
constexpr std::uint64_t kStream = 54;
constexpr std::uint64_t kIncrement = (kStream << 1U) | 1U;
// value() uses 24 bits: every step is then exactly representable in a float.
constexpr std::uint32_t kValueSteps = (1U << 24) - 1;

} // namespace

Random::Random(std::uint64_t seed) {
    this->seed(seed);
}

void Random::seed(std::uint64_t seed) {
    state_ = 0;
    nextUint();
    state_ += seed;
    nextUint();
}

std::uint32_t Random::nextUint() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rotation = static_cast<std::uint32_t>(old >> 59U);
    return (xorShifted >> rotation) | (xorShifted << ((0U - rotation) & 31U));
}

int Random::range(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Dropping the lowest 2^32 mod span outputs leaves a whole number of copies of every result.
    const std::uint32_t threshold = (0U - span) % span;
    std::uint32_t draw = nextUint();
    while (draw < threshold) {
        draw = nextUint();
    }
    return static_cast<int>(static_cast<std::int64_t>(min) + draw % span);
}

float Random::range(float min, float maxInclusive) {
    const double t = value();
    const auto result = static_cast<float>(min + (static_cast<double>(maxInclusive) - min) * t);
    // Rounding to float may step just past an end; keep the result between them.
    return std::clamp(result, std::min(min, maxInclusive), std::max(min, maxInclusive));
}

float Random::value() {
    return static_cast<float>(nextUint() >> 8U) / static_cast<float>(kValueSteps);
}

Random& Random::global() {
    static Random instance;
    return instance;
}

} // namespace engine
