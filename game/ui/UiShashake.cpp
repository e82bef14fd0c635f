#include "game/ui/UiShashake.h"

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace game {

void UiShashake::OnEnable() {
    // A pop cut short by hiding leaves the scale part-way; the real one was kept then.
    if (!popping_) {
        home_ = transform().localScale();
    }
    popping_ = true;
    transform().setLocalScale(engine::Vector3::zero());
    engine::tweens::scale(transform(), home_, Speed).ease(ease).overshoot(easeSpeed).onComplete([this] {
        popping_ = false;
    });
}

void UiShashake::OnDisable() {
    engine::TweenManager::current().kill(&entity());
}

} // namespace game
