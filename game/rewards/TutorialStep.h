#pragma once

#include "engine/core/Component.h"

namespace game {

/// A trigger point of the tutorial track: the first time the player's car enters it, one step of the
/// level tutorial runs.
class TutorialStep : public engine::Component {
public:
    enum class Step {
        Start,
        ShowAcceleration,
        TurnOffAccelerator,
        TurnOnBrake,
        TurnOffBrake,
        TurnOnRightTurn,
        TurnOffLeft,
        TurnOnLeftTurn,
        TurnOffRight
    };
    Step step = Step::Start;

    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool done_ = false;
};

} // namespace game
