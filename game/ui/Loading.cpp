#include "game/ui/Loading.h"

#include "engine/core/Entity.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"

namespace game {

namespace {
constexpr float kFillSeconds = 3.0f;
} // namespace

void Loading::OnEnable() {
    if (!FillImage) {
        return;
    }
    engine::Ref<engine::Entity> self = &entity();
    // A fill left from an earlier showing would hide this one early.
    engine::TweenManager::current().kill(&FillImage->entity());
    FillImage->fillAmount = 0.0f;
    engine::tweens::fillAmount(*FillImage, 1.0f, kFillSeconds).onComplete([self] {
        engine::setActive(self, false);
    });
}

} // namespace game
