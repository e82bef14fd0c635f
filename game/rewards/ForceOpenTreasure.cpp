/*
 * Loops a hand animation as a hint and, when told to move on, stops it and brings the Next button
 * back.
 */
#include "game/rewards/ForceOpenTreasure.h"

#include "engine/core/Entity.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"

namespace game {

namespace {
const engine::Vector2 kHandFrom{290, 77};
const engine::Vector2 kHandTo{140, 77};
constexpr float kStep = 0.5f;
} // namespace

void ForceOpenTreasure::setButtons(bool on) {
    for (const auto& b : {Restart, Next, Menu}) {
        if (engine::Button* button = b.get()) {
            button->interactable = on;
        }
    }
}

void ForceOpenTreasure::PlayHandSequence() {
    engine::UiRect* h = hand.get();
    if (!h) {
        return;
    }
    h->entity().setActive(true);
    // A second call must end the running loop first, or two sequences would pull at the same hand.
    handTween_.kill();
    h->entity().transform().setLocalScale({0.9f, 0.9f, 1.0f});
    // One pass takes 3 * 0.5 = 1.5 s: to the start point, grow, then slide left by 150. Yoyo plays
    // it backwards, and -1 repeats it until it is killed.
    handTween_ = engine::tweens::sequence()
                     .append(engine::tweens::anchorPos(*h, kHandFrom, kStep))
                     .append(engine::tweens::scale(h->entity().transform(), 1.15f, kStep))
                     .append(engine::tweens::anchorPos(*h, kHandTo, kStep))
                     .loops(-1, engine::LoopType::Yoyo)
                     .unscaled()
                     .target(&h->entity());
}

void ForceOpenTreasure::MovetoNextLevel() {
    if (engine::Button* next = Next.get()) {
        next->entity().setActive(true);
        next->interactable = true;
    }
    handTween_.kill();
    if (engine::UiRect* h = hand.get()) {
        h->entity().setActive(false);
    }
}

// The loop has no end of its own, so it is killed here.
void ForceOpenTreasure::OnDisable() {
    handTween_.kill();
}

} // namespace game
