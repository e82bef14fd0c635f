#pragma once

#include <cstdint>

namespace game {

/// The garage; for now only the class-wide try-once state the level reads.
class M_CarEconomy {
public:
    /// A vehicle is being driven once after a rewarded video.
    static inline bool TryOnce_VehicalSelection = false;
    /// Number of the tried vehicle: its index + 1.
    static inline std::int32_t tryOnceCarUnlock = 0;

    static void resetClassState();
};

} // namespace game
