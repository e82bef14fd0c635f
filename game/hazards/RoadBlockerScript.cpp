/*
 * Sets the listed blocks to their closed depth whenever the component is enabled, and tweens them
 * to local z 0 on OpenBlocks; empty references are skipped.
 */
#include "game/hazards/RoadBlockerScript.h"

#include "engine/core/Entity.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void RoadBlockerScript::OnEnable() {
    for (const auto& ref : _blocks) {
        if (engine::Entity* block = ref.get()) {
            engine::Vector3 at = block->transform().localPosition();
            // Just z is replaced, so a block keeps its own place across the road.
            at.z = kClosedZ;
            block->transform().setLocalPosition(at);
        }
    }
}

void RoadBlockerScript::OpenBlocks() {
    for (const auto& ref : _blocks) {
        if (engine::Entity* block = ref.get()) {
            engine::tweens::localMoveZ(block->transform(), 0.0f, BlocksSpeed);
        }
    }
}

} // namespace game
