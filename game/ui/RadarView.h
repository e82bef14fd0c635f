#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Camera;
class UiRect;
} // namespace engine

namespace game {

class EnemyRadar;

/// The race radar on the HUD: a camera looking straight down on the player's car draws the radar layer
/// into a window of the HUD. Its markers start once the level has spawned the opponent; it shows while
/// the race is driven, not over the slingshot's power meter that shares its corner.
class RadarView : public engine::Component {
public:
    /// The camera that draws the radar; a child of this object, which follows the car.
    engine::Ref<engine::Camera> radarCamera;
    /// The HUD window the camera fills, and the frame shown with it.
    engine::Ref<engine::UiRect> window;
    engine::Ref<engine::Entity> frame;
    /// While this is shown the radar is not.
    engine::Ref<engine::Entity> hideWhile;
    /// The radar of the player's own marker and the one of the opponent's (off until both exist).
    engine::Ref<EnemyRadar> playerRadar;
    engine::Ref<EnemyRadar> rivalRadar;

    void Update() override;
    void LateUpdate() override;

    /// Whether the radar is on screen now.
    bool shown() const { return shown_; }

private:
    void hookUp();
    void show(bool on);

    bool hooked_ = false;
    bool shown_ = true;
};

} // namespace game
