#pragma once

#include <cstdint>

namespace game {

/// The level selection's class-wide choices, read by every gameplay component.
class LevelSetting {
public:
    /// 1 Arcade, 2 Racing, 3 Challenge.
    static inline std::int32_t ModeNo = 2;
    /// A locked level is played once after a rewarded video.
    static inline bool TryOnceForLevel = false;

    /// Back to the defaults (a fresh process).
    static void resetClassState();
};

} // namespace game
