#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <vector>

namespace engine {
class Animator;
}

namespace game {

/// The arrows on a button: their animations start one after another so they chase each other.
class ButtonAnimations : public engine::Component {
public:
    std::vector<engine::Ref<engine::Animator>> Arrows;
    /// Seconds between the arrows' starts in `CallAnimation`.
    float Delay2 = 0.15f;

    void OnEnable() override;
    void OnDisable() override;
    /// Starts the first three arrows `Delay2` apart.
    void CallAnimation();

private:
    engine::Routine staggerByClip();
    engine::Routine staggerBy(float seconds);
};

} // namespace game
