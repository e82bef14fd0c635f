#pragma once

#include "engine/input/Key.h"

#include <bitset>

namespace engine {

/// What a game controller holds at one moment, in SDL's standard layout: axes from -1 to 1 (triggers
/// 0 to 1), buttons as held flags.
struct ControllerState {
    float leftX = 0.0f;
    float leftTrigger = 0.0f;
    float rightTrigger = 0.0f;
    bool south = false;
    bool leftShoulder = false;
    bool rightShoulder = false;
    bool dpadLeft = false;
    bool dpadRight = false;
    bool start = false;
    bool back = false;
};

/// The keys a controller stands for, so it presses the same on-screen buttons the keyboard does: the
/// right trigger is gas (Up), the left trigger brake (Down), the south face button boost (Space), the
/// left stick, bumpers or pad pitch (Left, Right), start and back are the back key (Escape: pause in
/// a level, the quit prompt elsewhere).
class ControllerKeys {
public:
    /// An axis or trigger presses its key beyond this and lets go again below kRelease, so a stick
    /// resting near the line does not chatter.
    static constexpr float kPress = 0.5f;
    static constexpr float kRelease = 0.35f;

    /// The keys `state` holds, given the keys it held the frame before.
    static std::bitset<kKeyCount> held(const ControllerState& state, const std::bitset<kKeyCount>& before);
};

} // namespace engine
