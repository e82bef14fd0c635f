#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

/// On the root of every track template: the markers and objects the level flow needs.
class TracksAttributes : public engine::Component {
public:
    engine::Ref<engine::GameObject> StartTransform;
    engine::Ref<engine::GameObject> EndTransform;
    /// Where the completion camera stands.
    engine::Ref<engine::GameObject> CameraTransform;
    /// Shown at the finish when the level is won.
    engine::Ref<engine::GameObject> Fireworks;
    /// The helicopter's landing marker; only the player's copy keeps it.
    engine::Ref<engine::GameObject> LandingPosition;
    /// The intro cutscene played before the first drop-in, when the track has one.
    engine::Ref<engine::GameObject> IntroCutscene;
};

} // namespace game
