#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

/// How much costly content work the process has done: pictures painted in software (UI art, car
/// pictures, procedural textures) and sounds synthesized. Tests compare counts before and after instead
/// of timing, e.g. that a headless start-up paints and synthesizes nothing.
class WorkCounters {
public:
    static void countPicture() { pictures_.fetch_add(1, std::memory_order_relaxed); }
    static void countSound() { sounds_.fetch_add(1, std::memory_order_relaxed); }
    static std::uint64_t pictures() { return pictures_.load(std::memory_order_relaxed); }
    static std::uint64_t sounds() { return sounds_.load(std::memory_order_relaxed); }

private:
    static inline std::atomic<std::uint64_t> pictures_{0};
    static inline std::atomic<std::uint64_t> sounds_{0};
};

} // namespace engine
