/*
 * Shared steps that write limb goals, a spine rotation and a look target to the animator. Each
 * skips its work when the animator or the target it needs is missing.
 */
#include "game/vehicle/DriverIk.h"

#include "engine/core/ClassState.h"

namespace game {

void DriverIk::resetClassState() {
    inStunt = false;
}

namespace {
// The comma expression runs the registration while the program's statics are initialised; the
// constant exists only to give that call a place.
const bool kRegistered = (engine::ClassState::registerReset(&DriverIk::resetClassState), true);
} // namespace

void DriverIk::reach(engine::IkGoal goal, bool on, float weight, const engine::Ref<engine::Entity>& target,
                     bool rotation) {
    engine::Animator* a = anim.get();
    const engine::Entity* t = target.get();
    // A limb that is off leaves its goal unwritten rather than setting the weight to zero.
    if (!on || !a || !t) {
        return;
    }
    a->setIkPositionWeight(goal, weight);
    a->setIkPosition(goal, t->transform().position());
    if (rotation) {
        a->setIkRotationWeight(goal, weight);
        a->setIkRotation(goal, t->transform().rotation());
    }
}

void DriverIk::spine() {
    if (MoveSpine && anim) {
        anim->setBoneLocalRotation(spnie, SpineRot);
    }
}

void DriverIk::look() {
    if (const engine::Entity* t = lookat_transform.get(); t && anim) {
        anim->setLookAtWeight(kLookWeight);
        anim->setLookAtPosition(t->transform().position());
    }
}

} // namespace game
