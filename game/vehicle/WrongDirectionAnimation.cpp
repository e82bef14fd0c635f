/*
 * Slides a sign and its text in when the panel is enabled, keeps them moving with endless tweens,
 * and slides them out on exit. OnEnable starts the slides and a routine that adds the loops a
 * frame later; exit sends both parts back and switches the panel off, and OnDisable clears the
 * tweens. Either part may be unset, so each step checks for it.
 */
#include "game/vehicle/WrongDirectionAnimation.h"

#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/routine/Wait.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"

namespace game {

namespace {

constexpr float kSlide = 0.3f;
constexpr engine::Vector2 kSignHome{0.0f, 0.0f};
constexpr engine::Vector2 kTextHome{0.0f, -172.0f};

} // namespace

void WrongDirectionAnimation::OnEnable() {
    if (sign) {
        // Placed at the off-screen point first, so the slide starts there even if an earlier one
        // was cut short.
        sign->setAnchoredPosition(Leftobject);
        engine::tweens::anchorPos(*sign, kSignHome, kSlide);
    }
    if (signText) {
        signText->setAnchoredPosition(Rightobject);
        engine::tweens::anchorPos(*signText, kTextHome, kSlide);
    }
    startRoutine(startLoops());
}

void WrongDirectionAnimation::OnDisable() {
    // The loops are endless: end them with the panel, or every opening would stack another pair.
    for (engine::UiRect* rt : {sign.get(), signText.get()}) {
        if (rt) {
            engine::TweenManager::current().kill(&rt->entity());
            // The loops can be stopped in mid-swing, so scale and rotation go back to rest for the
            // next opening.
            rt->transform().setLocalScale(engine::Vector3::one());
            rt->transform().setLocalRotation(engine::Quaternion::identity());
        }
    }
}

void WrongDirectionAnimation::exit() {
    if (sign) {
        engine::tweens::anchorPos(*sign, Leftobject, kSlide);
    }
    // With no text there is no tween to carry the closing callback, so the panel closes at once.
    if (!signText) {
        entity().setActive(false);
        return;
    }
    // The text may live outside the panel, so the callback must not outlive the panel.
    engine::Ref<engine::Entity> panel = &entity();
    engine::tweens::anchorPos(*signText, Rightobject, kSlide).onComplete([panel] {
        if (panel) {
            panel->setActive(false);
        }
    });
}

engine::Routine WrongDirectionAnimation::startLoops() {
    co_await engine::nextFrame();
    if (sign) {
        // With the defaults the sign grows to 1.2 times its size and back; -1 repeats without end,
        // and unscaled time keeps it going when game time is slowed or stopped.
        engine::tweens::scale(sign->transform(), scaleVector, speed)
            .ease(signEase)
            .loops(-1, engine::LoopType::Yoyo)
            .unscaled();
    }
    if (signText) {
        engine::tweens::punchRotation(signText->transform(), rotationVector, speed, 10, 1.0f)
            .ease(signEase)
            .loops(-1, engine::LoopType::Yoyo)
            .unscaled();
    }
}

} // namespace game
