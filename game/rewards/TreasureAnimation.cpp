/*
 * Shows the picture of the won chest, pops it in and hides the object after kSeconds.
 */
#include "game/rewards/TreasureAnimation.h"

#include "engine/core/Entity.h"
#include "engine/routine/Wait.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiImage.h"
#include "engine/util/Log.h"
#include "game/rewards/TreasureManager.h"

namespace game {

void TreasureAnimation::OnEnable() {
    const TreasureManager* m = TreasureManager::instance.get();
    // Kinds count from 1 and pictures from 0, so treasure 3 uses index 2; zero or no manager falls
    // back to the first picture.
    const int index = m && m->treasure > 0 ? m->treasure - 1 : 0;
    engine::Log::info("showTreasureAnimation" + std::to_string(index));
    if (engine::UiImage* img = TreasureImage.get();
        img && static_cast<std::size_t>(index) < TreasureSprites.size()) {
        img->sprite = TreasureSprites[static_cast<std::size_t>(index)];
    }
    startRoutine(play());
}

engine::Routine TreasureAnimation::play() {
    engine::Transform& t = entity().transform();
    t.setLocalScale({0.2f, 0.2f, 1.0f});
    // The pop takes half of kSeconds, 0.6 seconds, and the chest rests at full size for the other
    // half.
    engine::tweens::scale(t, 1.0f, kSeconds * 0.5f).ease(engine::Ease::OutBack).unscaled();
    co_await engine::WaitForSecondsRealtime(kSeconds);
    entity().setActive(false);
}

} // namespace game
