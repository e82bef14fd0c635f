/*
 * Each trigger entry schedules a drop; the block and its body are looked up when the delay ends,
 * and a missing one is skipped.
 */
#include "game/hazards/fall.h"

#include "engine/core/Entity.h"
#include "engine/physics/RigidBody.h"

namespace game {

void fall::OnTriggerEnter(engine::Collider&) {
    invoke("drop", kDropAfter, [this] {
        engine::Entity* block = box.get();
        if (auto* rb = block ? block->getComponent<engine::RigidBody>() : nullptr) {
            rb->setIsKinematic(false);
        }
    });
}

} // namespace game
