#pragma once

#include <cstddef>
#include <memory>

namespace engine {
class AnimatorController;
class Entity;
class HumanoidRig;
} // namespace engine

namespace game {

/// A jointed driver sitting in a car seat: its animator drives, flies out of the seat in a stunt
/// ("fly", "stunts") and throws the hands up ("handsAir"); the IK pass keeps the hands on the steering
/// points and the feet on the pedals, which sit beside it under the seat. The driver has no collider or
/// body, so it never changes how the car drives.
class SeatedDriver {
public:
    /// Which IK component sits on the driver.
    enum class Variant { Player, Opponent };
    /// Seated height from the seat to the top of the helmet at scale 1, metres.
    static constexpr float kSeatedHeight = 1.05f;
    /// Name of the ragdoll a wrecked player's driver is replaced by (its templates add the look and size).
    static constexpr const char* kRagdollTemplate = "DriverRagdoll";
    /// The seated pose's joint angles, degrees about x: thighs forward, shins down.
    static constexpr float kThighPitch = -85.0f;
    static constexpr float kShinPitch = 75.0f;

    /// The driver "Driver" of colour scheme `look` under `seat`, scaled to `scale`, with its targets
    /// "SteerLeft", "SteerRight", "PedalLeft" and "PedalRight" (and the opponent's "FlyPos", where a stunt
    /// lifts it).
    static engine::Entity& build(engine::Entity& seat, std::size_t look, float scale, Variant variant);
    /// The seat's state machine, shared by every seated driver.
    static std::shared_ptr<const engine::AnimatorController> controller();
    /// The bone names of the jointed driver.
    static std::shared_ptr<const engine::HumanoidRig> rig();
};

} // namespace game
