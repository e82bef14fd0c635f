/*
 * Plays a one-way entrance whenever the object is enabled. placeOut stores each sliding element's
 * position and shifts it away, then one slideIn routine per list brings the elements back one
 * after another. Images and scaled objects have no stagger: their tweens all start at once within
 * OnEnable.
 */
#include "game/ui/UIAnimationOnEnable.h"

#include "engine/core/Transform.h"
#include "engine/routine/Wait.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"

namespace game {

namespace {

// Records where the elements are now and moves them out by `shift`.
void placeOut(const std::vector<engine::Ref<engine::UiRect>>& list, std::vector<engine::Vector2>& homes,
              engine::Vector2 shift) {
    homes.resize(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (engine::UiRect* rt = list[i].get()) {
            homes[i] = rt->anchoredPosition();
            // An earlier tween left running could pull the element away from the shifted position
            // set next.
            engine::TweenManager::current().kill(&rt->entity());
            rt->setAnchoredPosition(homes[i] + shift);
        }
    }
}

} // namespace

void UIAnimationOnEnable::OnEnable() {
    // All four lists are moved out before any slide starts, so elements waiting their turn are
    // already displaced. With an offset of 300, an Up element resting at y 100 starts at 400.
    placeOut(UpObjects, v2_UpObjects_pos, {0.0f, upOffset});
    placeOut(DownObjects, v2_DownObjects_pos, {0.0f, -downOffset});
    placeOut(LeftObjects, v2_LeftObjects_pos, {-leftOffset, 0.0f});
    placeOut(RightObjects, v2_RightObjects_pos, {rightOffset, 0.0f});
    startRoutine(slideIn(UpObjects, v2_UpObjects_pos, upDelay));
    startRoutine(slideIn(DownObjects, v2_DownObjects_pos, downDelay));
    startRoutine(slideIn(LeftObjects, v2_LeftObjects_pos, leftDelay));
    startRoutine(slideIn(RightObjects, v2_RightObjects_pos, rightDelay));
    for (const auto& img : sprites_for_fade) {
        if (img) {
            engine::TweenManager::current().kill(&img->entity());
            img->setAlpha(0.0f);
            // The end values are fixed, here full alpha and below a scale of 1, whatever the
            // element had before.
            engine::tweens::fade(*img, 1.0f, _fadeSpeed);
        }
    }
    for (const auto& go : _go_for_Scale) {
        if (go) {
            engine::TweenManager::current().kill(go.get());
            go->transform().setLocalScale(engine::Vector3::zero());
            engine::tweens::scale(go->transform(), 1.0f, _ScaleSpeed);
        }
    }
}

// Both lists are copied into the coroutine, so a later opening that rewrites the stored positions
// doesn't alter a slide already running.
engine::Routine UIAnimationOnEnable::slideIn(std::vector<engine::Ref<engine::UiRect>> list,
                                             std::vector<engine::Vector2> homes, float delay) {
    for (std::size_t i = 0; i < list.size() && i < homes.size(); ++i) {
        if (list[i]) {
            engine::tweens::anchorPos(*list[i], homes[i], _moveSpeed);
        }
        co_await engine::WaitForSeconds(delay);
    }
}

} // namespace game
