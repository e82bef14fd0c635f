/*
 * Passes trigger and collision callbacks on to the matching bound event once counts has accepted
 * the other object's tag. Apart from that, ChangeObjectRotation and OpenGate start local rotation
 * tweens, each guarded by a flag that is changed before the tween starts, so a repeated call does
 * nothing.
 */
#include "game/hazards/TriggerSystemLoc.h"

#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/tween/TransformTweens.h"

namespace game {

namespace {
// The target angles are absolute, with x and z going to 0, so a second swing to the same angle
// would not add up. Unscaled time keeps the wing turning while the game's time scale is 0.
void swing(engine::Entity* wing, float degrees) {
    if (wing) {
        engine::tweens::localRotate(wing->transform(), {0.0f, degrees, 0.0f}, TriggerSystemLoc::kTurnSeconds)
            .unscaled();
    }
}
} // namespace

// A contact may carry a null entity, which counts as no match.
bool TriggerSystemLoc::counts(const engine::Entity* other) const {
    return other && other->compareTag(_InteractTag);
}

void TriggerSystemLoc::OnTriggerEnter(engine::Collider& other) {
    if (counts(&other.entity())) {
        _triggerEnetrEvt.invoke();
    }
}

void TriggerSystemLoc::OnTriggerExit(engine::Collider& other) {
    if (counts(&other.entity())) {
        _triggerExitEvt.invoke();
    }
}

void TriggerSystemLoc::OnTriggerStay(engine::Collider& other) {
    if (counts(&other.entity())) {
        _triggerStayEvt.invoke();
    }
}

void TriggerSystemLoc::OnCollisionEnter(const engine::Collision& collision) {
    if (counts(collision.entity)) {
        _colliderEnterEvt.invoke();
    }
}

void TriggerSystemLoc::OnCollisionExit(const engine::Collision& collision) {
    if (counts(collision.entity)) {
        _colliderExitEvt.invoke();
    }
}

void TriggerSystemLoc::OnCollisionStay(const engine::Collision& collision) {
    if (counts(collision.entity)) {
        _colliderStayEvt.invoke();
    }
}

void TriggerSystemLoc::ChangeObjectRotation(engine::Transform& target) {
    if (!NotRotated) {
        return;
    }
    // The flag is public, so setting it back to true allows another turn.
    NotRotated = false;
    engine::tweens::localRotate(target, {0.0f, 0.0f, 0.0f}, kTurnSeconds).unscaled();
}

void TriggerSystemLoc::OpenGate(engine::Transform& gate) {
    if (GateOpened) {
        return;
    }
    GateOpened = true;
    const engine::Entity& g = gate.entity();
    // The child count is checked before each lookup: a gate with one child swings that one to 90
    // degrees, and a gate with none still counts as opened.
    swing(g.childCount() > 0 ? g.child(0) : nullptr, 90.0f);
    swing(g.childCount() > 1 ? g.child(1) : nullptr, -90.0f);
}

} // namespace game
