#include "game/ui/Loading.h"

#include "engine/core/GameObject.h"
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
    engine::Ref<engine::GameObject> self = &gameObject();
    FillImage->fillAmount = 0.0f;
    engine::tweens::fillAmount(*FillImage, 1.0f, kFillSeconds).onComplete([self] {
        engine::setActive(self, false);
    });
}

} // namespace game
