#include "game/ui/CarUnlockAnimation.h"

#include "engine/core/Transform.h"
#include "engine/routine/Wait.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace game {

namespace {
constexpr std::size_t kShine = 3;
constexpr std::size_t kTitle = 4;
constexpr std::size_t kSubtitle = 5;

void setLabel(const engine::Ref<engine::RectTransform>& rt, const std::string& text) {
    if (rt) {
        if (auto* t = rt->gameObject().getComponent<engine::Text>()) {
            t->setText(text);
        }
    }
}
} // namespace

void CarUnlockAnimation::Awake() {
    for (const auto& rt : rightObjects) {
        starts_.push_back(rt ? rt->anchoredPosition() : engine::Vector2{});
    }
    if (LeftObject) {
        buttonStart_ = LeftObject->anchoredPosition();
    }
    if (rightObjects.size() > kShine && rightObjects[kShine]) {
        shineScale_ = rightObjects[kShine]->transform().localScale();
    }
}

void CarUnlockAnimation::textChanger(bool isLevelComplete, const std::string& carName) {
    if (rightObjects.size() <= kSubtitle) {
        return;
    }
    setLabel(rightObjects[kTitle], "CONGRATULATIONS!");
    setLabel(rightObjects[kSubtitle], isLevelComplete ? carName + " Unlocked" : "New Car Selected");
}

void CarUnlockAnimation::moveBanners(std::size_t from, std::size_t to, bool in) {
    for (std::size_t i = from; i < to && i < rightObjects.size() && i < starts_.size(); ++i) {
        if (!rightObjects[i] || (in && i >= endPositions.size())) {
            continue;
        }
        engine::tweens::anchorPos(*rightObjects[i], in ? endPositions[i] : starts_[i], bannerSpeed);
    }
}

void CarUnlockAnimation::OnEnable() {
    startRoutine(openSequence());
}

engine::Routine CarUnlockAnimation::openSequence() {
    moveBanners(0, kShine, true);
    co_await engine::WaitForSeconds(1.0f);
    moveBanners(kShine, kBanners, true);
    co_await engine::WaitForSeconds(3.0f);
    if (LeftObject && endPositions.size() > kBanners) {
        engine::tweens::anchorPos(*LeftObject, endPositions[kBanners], bannerSpeed);
    }
}

void CarUnlockAnimation::closeAnimation() {
    stopAllRoutines();
    startRoutine(closeSequence());
}

engine::Routine CarUnlockAnimation::closeSequence() {
    moveBanners(0, kShine, false);
    co_await engine::WaitForSeconds(0.1f);
    if (LeftObject) {
        engine::Ref<engine::RectTransform> shine =
            rightObjects.size() > kShine ? rightObjects[kShine] : nullptr;
        engine::Ref<engine::GameObject> camera = unlockCamera;
        engine::Ref<engine::GameObject> menu = mainMenu;
        engine::tweens::anchorPos(*LeftObject, buttonStart_, 0.5f).onComplete([shine, camera, menu] {
            const auto handBack = [camera, menu] {
                engine::setActive(camera, false);
                engine::setActive(menu, true);
            };
            if (shine) {
                engine::tweens::scale(shine->transform(), 0.0f, 0.5f).onComplete(handBack);
            } else {
                handBack();
            }
        });
    }
    co_await engine::WaitForSeconds(0.2f);
    moveBanners(kShine, kBanners, false);
}

void CarUnlockAnimation::OnDisable() {
    for (std::size_t i = 0; i < rightObjects.size() && i < starts_.size(); ++i) {
        if (rightObjects[i]) {
            engine::TweenManager::current().kill(&rightObjects[i]->gameObject());
            rightObjects[i]->setAnchoredPosition(starts_[i]);
        }
    }
    // The close shrinks the shine away; the next celebration needs it back.
    if (rightObjects.size() > kShine && rightObjects[kShine]) {
        rightObjects[kShine]->transform().setLocalScale(shineScale_);
    }
    if (LeftObject) {
        engine::TweenManager::current().kill(&LeftObject->gameObject());
        LeftObject->setAnchoredPosition(buttonStart_);
    }
}

} // namespace game
