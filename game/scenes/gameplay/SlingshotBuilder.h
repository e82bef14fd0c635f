#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/vehicle/Catapult.h"

namespace engine {
class Entity;
class Scene;
class Text;
class UiImage;
} // namespace engine

namespace game {

/// Builds the slingshot at the start of a level: two padded steel posts beside the road, the two
/// rubber ropes with their tension colours, the "RopeEnd" that keeps them on the waiting car, the aim
/// camera, the launch sounds and the configured `Catapult` that ties the HUD's power meter to them.
///
/// The power reads the car's world z against `backwardLimit`, and the meter spans the last hundredth
/// of it, so the pull is |z| / 99 long: the start marker must stand well behind the origin (at z = -297
/// the pull is 3 m). Pulling back means smaller z, so `backwardLimit` = start z / 0.99.
class SlingshotBuilder {
public:
    /// Forward speed a full pull gives any car, m/s: fast enough to roll onto the first ramp before the
    /// driver touches the throttle, slow enough that the engine still has work to do.
    static constexpr float kLaunchSpeed = 20.0f;
    /// Priority of the aim camera, above the level's driving cameras while the car waits.
    static constexpr int kAimPriority = 20;
    /// Half the distance between the posts, metres.
    static constexpr float kPostSpan = 4.6f;

    /// The HUD pieces the slingshot drives; the HUD builds them.
    struct Hud {
        engine::Ref<engine::Entity> PowerSlider;
        engine::Ref<engine::UiImage> fillImage;
        engine::Ref<engine::Text> PowerText;
        engine::Ref<engine::Entity> TutorialText;
        engine::Ref<engine::Entity> HandImage;
        Catapult::MainButtons GamePlayButtons;
    };

    /// The slingshot root "Slingshot" in `scene` at the start marker's pose, for `car`, which waits
    /// there. The catapult sits on the root and is switched on last, so it wakes fully configured.
    static Catapult& build(engine::Scene& scene, engine::Vector3 startPosition,
                           engine::Quaternion startRotation, engine::Entity& car, const Hud& hud);

    /// The far end of the pull for a car resting at `restZ`.
    static float backwardLimitFor(float restZ);
    /// The multiplier that turns a full pull into `kLaunchSpeed` for a car of `mass` kilograms.
    static float powerMultiplierFor(float mass);
};

} // namespace game
