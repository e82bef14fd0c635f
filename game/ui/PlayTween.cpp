#include "game/ui/PlayTween.h"

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/ui/PositionTweener.h"
#include "engine/ui/ScaleTweener.h"

namespace game {

void PlayTween::OnEnable() {
    engine::Entity& go = entity();
    // A fresh tweener forgets where the last play was stopped; the object jumps to the start first so
    // no frame shows it where it was left.
    if (auto* p = go.getComponent<engine::PositionTweener>()) {
        transform().setLocalPosition(p->from);
        engine::rebuildTweener(*p);
    }
    if (auto* s = go.getComponent<engine::ScaleTweener>()) {
        transform().setLocalScale(s->from);
        engine::rebuildTweener(*s);
    }
}

} // namespace game
