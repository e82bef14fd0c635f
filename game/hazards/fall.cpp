/*
 * Any entering collider schedules a drop, which makes the block's body non-kinematic; a missing
 * block or body is ignored.
 */
#include "game/hazards/fall.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void fall::OnTriggerEnter(engine::Collider&) {
    invoke("drop", kDropAfter, [this] {
        engine::GameObject* block = box.get();
        if (auto* rb = block ? block->getComponent<engine::Rigidbody>() : nullptr) {
            rb->setIsKinematic(false);
        }
    });
}

} // namespace game
