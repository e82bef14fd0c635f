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
    if (&zone == lastZone_ && stepNow == lastStep_) {
        return;
    }
    lastZone_ = &zone;
    lastStep_ = stepNow;
    enterZone(zone);
}

void Player_FlipCount::enterZone(const engine::Entity& zone) {
    if (&zone == checkSt1.get()) {
        switchZones(false);
        if (bk_Quatr1) {
            bk_Quatr2 = bk_Quatr3 = bk_Quatr4 = false;
        } else {
            bk_Quatr1 = true;
            _checkFlip = BackOrFront::frontFlip;
        }
    } else if (&zone == checkSt2.get()) {
        switchZones(true);
        if (bk_Quatr2) {
            bk_Quatr2 = bk_Quatr3 = bk_Quatr4 = false;
        } else {
            bk_Quatr2 = true;
        }
    } else if (&zone == checkSt3.get()) {
        switchZones(false);
        if (bk_Quatr3) {
            bk_Quatr4 = false;
        } else {
            bk_Quatr3 = true;
            _checkFlip = BackOrFront::backFlip;
        }
    } else if (&zone == checkSt4.get()) {
        switchZones(true);
        bk_Quatr4 = true;
    } else {
        return;
    }
    if (bk_Quatr1 && bk_Quatr2 && bk_Quatr3 && bk_Quatr4) {
        _flipCount += 1;
        OnGround(_flipCount);
    }
}

void Player_FlipCount::OnGround(std::int32_t count) {
    _flipCount = count;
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
