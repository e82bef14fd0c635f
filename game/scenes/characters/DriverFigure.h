#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace engine {
class AnimatorController;
class Entity;
} // namespace engine

namespace game {

/// The drivers as 3D figures: a helmeted racer in a suit, one colour scheme per driver, with an
/// animator that idles and strikes the poses "anim1" (a wave), "anim2" (a cheer) and "anim3" (a twirl),
/// each falling back to the idle when it ends.
class DriverFigure {
public:
    /// Number of colour schemes; a driver index past it wraps round.
    static constexpr std::size_t kLookCount = 10;
    /// Height of a figure from its feet, in metres.
    static constexpr float kHeight = 1.8f;

    /// A figure of driver `look` below `parent`, facing its parent's +z, feet on the parent's origin.
    static engine::Entity& build(engine::Entity& parent, std::string name, std::size_t look);
    /// The same driver with every joint a limb bends at, for the seat and the ragdoll: "Hips" > "Spine" >
    /// "Head"; "Spine" > "LeftUpperArm" > "LeftLowerArm" > "LeftHand" (and right); "Hips" >
    /// "LeftUpperLeg" > "LeftLowerLeg" > "LeftFoot" (and right). Standing, hips at the origin, no
    /// animator.
    static engine::Entity& buildJointed(engine::Entity& parent, std::string name, std::size_t look);
    /// The poses' state machine, shared by every figure.
    static std::shared_ptr<const engine::AnimatorController> controller();
};

} // namespace game
