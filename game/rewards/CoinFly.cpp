/*
 * Spawns a burst of coin images at random whole-unit spots and sends each to the target on
 * unscaled time, removing it when its flight time is up.
 */
#include "game/rewards/CoinFly.h"

#include "engine/core/Entity.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "engine/util/Random.h"

namespace game {

void CoinFly::wave(int count) const {
    if (!coin || !parent || !target) {
        return;
    }
    engine::Random& random = engine::Random::global();
    const auto* model = coin->getComponent<engine::UiRect>();
    for (int i = 0; i < count; ++i) {
        engine::UiBuilder made = engine::UiBuilder(*parent).child("Coin");
        // The referenced coin lends only its size; 60 by 60 stands in when it has no UiRect.
        made.size(model ? model->sizeDelta() : engine::Vector2{60, 60}).image("coin");
        made.lastImage()->raycastTarget = false;
        made.pos({static_cast<float>(random.range(static_cast<int>(min.x), static_cast<int>(max.x))),
                  static_cast<float>(random.range(static_cast<int>(min.y), static_cast<int>(max.y)))});
        engine::Entity& c = made.go();
        // The target's anchoredPosition is measured within its own parent, so the coin has to move
        // under that parent before the tween uses it.
        c.setParent(target->entity().parent(), true);
        engine::tweens::anchorPos(made.rect(), target->anchoredPosition(), seconds).unscaled();
        engine::tweens::scale(c.transform(), scale, scaleSeconds).unscaled();
        engine::destroy(&c, seconds);
    }
}

} // namespace game
