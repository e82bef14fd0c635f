#pragma once

#include <cstdint>

namespace game {

/// How the autopilots deal with the chests, with fingers on the screen as a player would.
class RewardsPilot {
public:
    /// Taps away the chest-won popup or the full-slots notice when one shows; true when it tapped.
    static bool takeChestPopup(std::int64_t finger);
};

} // namespace game
