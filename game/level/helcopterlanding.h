#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace game {

class HeliCopterMovement;

/// The track's landing marker: on its first frame it sends the level's helicopter in, over the marker
/// at the start or down onto the stored checkpoint after a revive, and it sets the car down when the
/// helicopter reaches its trigger.
class helcopterlanding : public engine::Component {
public:
    /// How far behind the marker the helicopter starts.
    float offset = 30.0f;
    /// Seconds before the first flight: the length of the track's intro cutscene, 1 without one.
    float delay = 1.0f;
    /// Euler angles of the helicopter's body while it hovers.
    engine::Vector3 StandingAngle{};
    /// The helicopter that reached the marker.
    engine::Ref<engine::Entity> Helicopter;
    /// The track's intro cutscene, if it has one.
    engine::Ref<engine::Entity> cutscene;

    /// Seconds the helicopter hovers before letting go, then before flying on; seconds it then has left.
    static constexpr float kDropWait = 0.5f;
    static constexpr float kLeaveWait = 0.6f;
    static constexpr float kGoneAfter = 4.0f;
    /// Speed the helicopter leaves at.
    static constexpr float kLeaveSpeed = 35.0f;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine dropInAtStart(engine::Ref<engine::Entity> heli);
    void dropInAtCheckpoint(engine::Entity& heli);
    engine::Routine dropCar(HeliCopterMovement& heli);
};

} // namespace game
