/*
 * Turns trigger contacts with two tagged zones into up/down flags for the opponent's driver. The
 * zones are looked up once among the siblings, and enter and exit events are then matched against
 * them by identity, so contacts with other colliders are ignored.
 */
#include "game/vehicle/CheckRotation.h"

#include "engine/physics/Collider.h"
#include "game/vehicle/AiController.h"

namespace game {

void CheckRotation::Awake() {
    engine::Entity* parent = entity().parent();
    if (!parent) {
        return;
    }
    // If several siblings carry the same tag, the last one found is kept.
    for (const auto& sibling : parent->children()) {
        if (sibling->compareTag("checkuprot")) {
            checkuprot_collider = sibling.get();
        } else if (sibling->compareTag("checkdownrot")) {
            checkdownrot_collider = sibling.get();
        }
    }
}

void CheckRotation::OnTriggerEnter(engine::Collider& other) {
    engine::Entity* zone = &other.entity();
    if (zone == checkdownrot_collider.get()) {
        report(false, true);
    } else if (zone == checkuprot_collider.get()) {
        report(true, false);
    }
}

void CheckRotation::OnTriggerExit(engine::Collider& other) {
    engine::Entity* zone = &other.entity();
    if (zone == checkdownrot_collider.get() || zone == checkuprot_collider.get()) {
        report(false, false);
    }
}

void CheckRotation::report(bool up, bool down) {
    AiController* ai = _aiController.get();
    if (!ai) {
        return;
    }
    // The two checks are independent: a sensor with both flags set reports to both, one with
    // neither reports nothing.
    if (b_upperCollider) {
        ai->StuntCheck1Hit(up, down);
    }
    if (b_downCollider) {
        ai->StuntCheck2Hit(up, down);
    }
}

} // namespace game
