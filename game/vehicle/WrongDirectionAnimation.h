#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"

namespace engine {
class UiRect;
}

namespace game {

/// The wrong-direction panel's motion: the sign and its text slide in when the panel opens, then pulse
/// and wobble until `exit` slides them out and closes the panel.
class WrongDirectionAnimation : public engine::Component {
public:
    engine::Ref<engine::UiRect> sign;
    engine::Ref<engine::UiRect> signText;
    /// Off-screen anchored positions the sign and the text slide in from and back out to.
    engine::Vector2 Leftobject{-1200.0f, 0.0f};
    engine::Vector2 Rightobject{1200.0f, -172.0f};
    engine::Vector3 scaleVector{1.2f, 1.2f, 1.0f};
    engine::Vector3 rotationVector{0.0f, 0.0f, 8.0f};
    float speed = 0.6f;
    engine::Ease signEase = engine::Ease::InOutSine;

    void OnEnable() override;
    void OnDisable() override;

    /// Slides both out; the panel deactivates when the text is off.
    void exit();

private:
    engine::Routine startLoops();
};

} // namespace game
