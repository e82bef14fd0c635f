#pragma once

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/math/Vector3.h"

namespace game {

/// Builds the drop-in helicopter in code: a red cabin with tail boom, fin and skids, spinning main and
/// tail rotors, the rotor sound, and a cable with a hook that the cars hang from. Its root stands
/// where the carried car's wheels are and flies along its own left axis, which points down the track.
class HelicopterBuilder {
public:
    /// The parts the scene wires up.
    struct Parts {
        /// Tagged "helicopter", with the flight component (off), the body and the trigger collider.
        engine::Entity* root = nullptr;
        /// Hangs from the hook; the cars go under it, facing down the track.
        engine::Entity* cars = nullptr;
        /// Between the hook and the cabin: what the flight camera looks at.
        engine::Entity* view = nullptr;
    };

    /// Metres per second of the flight in and of the descent onto a checkpoint.
    static constexpr float kFlightSpeed = 10.0f;
    /// Height of the cabin's centre above the root.
    static constexpr float kCabinHeight = 10.0f;
    /// Height of the carried cars' origins above the root.
    static constexpr float kCarHeight = 0.8f;

    /// The helicopter with its root at `at`.
    static Parts build(engine::Scene& scene, engine::Vector3 at);
};

} // namespace game
