#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Entity;
} // namespace engine

namespace game {

/// A crash machine beside the road: its animation runs once the scene switches it on, and its two jaws
/// can be drawn back to their places.
class CrashCarMachine : public engine::Component {
public:
    /// Local x the jaws return to, and the seconds they take.
    static constexpr float kJawX = 2.0f;
    static constexpr float kReturnSeconds = 1.0f;

    /// The left and the right jaw.
    engine::Ref<engine::Entity> _obj1;
    engine::Ref<engine::Entity> _obj2;
    /// The machine's animation, taken from its object at start.
    engine::Ref<engine::Animator> anim;

    void Start() override;
    /// Switches the animation on.
    void startMachine();
    /// Moves the left jaw to local x -2 and the right one to +2.
    void Return();
};

} // namespace game
