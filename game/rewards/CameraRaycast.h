#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace game {

class TreasureReveal;

/// Taps on the chest of the treasure stage: the first opens it, a third one soon after (once a reveal
/// has ended in this run) switches to the quick reveal that shows a card per tap.
class CameraRaycast : public engine::Component {
public:
    /// The chest's collider carries this name.
    static constexpr const char* kChestName = "tool box";
    /// How far a tap reaches into the stage.
    static constexpr float kReach = 10.0f;

    engine::Ref<engine::Camera> cam;
    engine::Ref<TreasureReveal> treasureManager;
    int hitCount = 0;
    int extraHits = 0;
    float timeRemaining = 10.0f;
    float timetoClick = 2.0f;
    bool timerIsRunning = false;
    bool showDirect = false;
    /// The camera's "Reveal" bool: it leans in once the chest has been tapped.
    bool Reveal = false;

    void Update() override;
    /// Back to the start for the next chest.
    void reset();

private:
    void lean();

    bool restKnown_ = false;
    engine::Vector3 rest_;
};

} // namespace game
