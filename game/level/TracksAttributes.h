#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

namespace game {

/// On the root of every track template: the markers and objects the level flow needs.
class TracksAttributes : public engine::Component {
public:
    engine::Ref<engine::Entity> StartTransform;
    engine::Ref<engine::Entity> EndTransform;
    /// Where the completion camera stands.
    engine::Ref<engine::Entity> CameraTransform;
    /// Shown at the finish when the level is won.
    engine::Ref<engine::Entity> Fireworks;
    /// The helicopter's landing marker; only the player's copy keeps it.
    engine::Ref<engine::Entity> LandingPosition;
    /// The intro cutscene played before the first drop-in, when the track has one.
    engine::Ref<engine::Entity> IntroCutscene;
};

} // namespace game
