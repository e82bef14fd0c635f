/*
 * Restarts one animation whenever the object is shown, looking for a position, then a rotation,
 * then a scale tweener. An object with several gets only the first of them replayed, and the
 * toggle animation is the fallback for an object that has none.
 */
#include "game/ui/AnimateOnEnable.h"

#include "engine/core/Entity.h"
#include "engine/ui/PositionTweener.h"
#include "engine/ui/RotationTweener.h"
#include "engine/ui/ScaleTweener.h"
#include "engine/ui/ToggleAnimation.h"
#include "engine/util/Log.h"

namespace game {

void AnimateOnEnable::OnEnable() {
    engine::Entity& go = entity();
    // From the next update, so a tweener added after this component still counts.
    if (auto* p = go.getComponent<engine::PositionTweener>()) {
        engine::Log::info("position");
        p->replayNextFrame();
    } else if (auto* r = go.getComponent<engine::RotationTweener>()) {
        engine::Log::info("rotate");
        r->replayNextFrame();
    } else if (auto* s = go.getComponent<engine::ScaleTweener>()) {
        engine::Log::info("scale");
        s->replayNextFrame();
    } else {
        engine::ToggleAnimation::toggleOn(&go);
    }
}

} // namespace game
