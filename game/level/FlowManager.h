#pragma once

#include <cstdint>

namespace game {

/// The first-run flow's class-wide flags and its two level flags over preference keys.
class FlowManager {
public:
    /// The level being played is the tutorial.
    static inline bool isTutorialLevel = false;
    /// The tutorial was restarted after a failure.
    static inline bool TutorialFailed = false;

    /// "Level1": a level has been completed at least once.
    static std::int32_t Level1();
    static void Level1(std::int32_t value);
    /// "Level2": the second directly started level has been completed.
    static std::int32_t Level2();
    static void Level2(std::int32_t value);

    static void resetClassState();
};

} // namespace game
