#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioSource;
} // namespace engine

namespace game {

class HeliCopterMovement;

/// A checkpoint volume on the track. The player's car passing it stores the restart point and the
/// clock for a revive; after a revive the helicopter coming down into it sets the car down here.
class checkpoint : public engine::Component {
public:
    /// Height of the drop-in point above the checkpoint.
    float offset = 50.0f;
    /// The drop-in point stored by the last pass.
    engine::Vector3 CheckPointPosition{};
    /// The checkpoint sound has played here once.
    bool soundPlayed = false;
    /// The helicopter being landed here.
    engine::Ref<HeliCopterMovement> copterMovement;
    /// Plays the checkpoint sound.
    engine::Ref<engine::AudioSource> checkpointSound;

    /// Seconds between the helicopter reaching the volume and the car's release, and again before it
    /// climbs away; seconds after that until it is gone.
    static constexpr float kLandStep = 0.6f;
    static constexpr float kGoneAfter = 3.0f;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void store();
    engine::Routine landHelicopter();

    bool landing_ = false;
};

} // namespace game
