/*
 * Turns trigger entries into flip counts. An entry passes the duplicate check, is matched to one
 * of four zones, switches the zones for the next move and updates the quarter marks through
 * FlipMarks. When that reports a full set, OnGround clears the marks and tells the HUD.
 */
#include "game/vehicle/Player_FlipCount.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/util/Log.h"
#include "game/level/UIController.h"

namespace game {

void Player_FlipCount::OnTriggerEnter(engine::Collider& other) {
    const engine::Entity& zone = other.entity();
    // Every collider of this object that enters a zone reports it; one step's entry counts once.
    const unsigned long long stepNow = engine::Engine::current().physicsSteps();
    // Both must match: the same zone in a later step counts as a new entry.
    if (&zone == lastZone_ && stepNow == lastStep_) {
        return;
    }
    lastZone_ = &zone;
    lastStep_ = stepNow;
    enterZone(zone);
}

void Player_FlipCount::enterZone(const engine::Entity& zone) {
    const int number = zoneNumber(zone);
    if (number == 0) {
        return;
    }
    // Entering zone 2 turns 1 and 3 on and 2 and 4 off; entering 3 does the reverse.
    switchZones(number % 2 == 0);
    FlipMarks m = marks();
    // Works on a copy, so the marks and label are written back before OnGround, which reads the
    // label.
    const bool full = m.enter(number);
    bk_Quatr1 = m.quarters[0];
    bk_Quatr2 = m.quarters[1];
    bk_Quatr3 = m.quarters[2];
    bk_Quatr4 = m.quarters[3];
    _checkFlip = m.label;
    if (full) {
        _flipCount += 1;
        OnGround(_flipCount);
    }
}

FlipMarks Player_FlipCount::marks() const {
    return {{bk_Quatr1, bk_Quatr2, bk_Quatr3, bk_Quatr4}, _checkFlip};
}

int Player_FlipCount::zoneNumber(const engine::Entity& zone) const {
    // Matched by address, so an unassigned zone never matches.
    const engine::Entity* zones[] = {checkSt1.get(), checkSt2.get(), checkSt3.get(), checkSt4.get()};
    for (int i = 0; i < 4; ++i) {
        if (zones[i] == &zone) {
            return i + 1;
        }
    }
    return 0;
}

void Player_FlipCount::OnGround(std::int32_t count) {
    _flipCount = count;
    // The next flip has to mark all four quarters afresh.
    bk_Quatr1 = bk_Quatr2 = bk_Quatr3 = bk_Quatr4 = false;
    const bool front = _checkFlip == BackOrFront::frontFlip;
    const std::string label = front ? "Front Flip" : "Back Flip";
    engine::Log::info(label);
    if (UIController* hud = UIController::Instance()) {
        hud->FlipCount(label);
        (front ? hud->_frontFlip : hud->_backFlip) += 1.0f;
    }
}

// Only the two neighbours of the zone just entered stay on, so the sensor can only move on or step back.
void Player_FlipCount::switchZones(bool oddOn) {
    for (auto* zone : {checkSt1.get(), checkSt3.get()}) {
        if (zone) {
            zone->setActive(oddOn);
        }
    }
    for (auto* zone : {checkSt2.get(), checkSt4.get()}) {
        if (zone) {
            zone->setActive(!oddOn);
        }
    }
}

} // namespace game
