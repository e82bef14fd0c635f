#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "game/vehicle/FlipMarks.h"

#include <cstdint>

namespace game {

/// Counts full pitch turns of the car: a sensor that turns with the car passes the four quarter zones
/// around it, and a flip is counted once all four quarters are marked.
class Player_FlipCount : public engine::Component {
public:
    engine::Ref<engine::Entity> checkSt1;
    engine::Ref<engine::Entity> checkSt2;
    engine::Ref<engine::Entity> checkSt3;
    engine::Ref<engine::Entity> checkSt4;
    bool bk_Quatr1 = false;
    bool bk_Quatr2 = false;
    bool bk_Quatr3 = false;
    bool bk_Quatr4 = false;
    BackOrFront _checkFlip = BackOrFront::backFlip;
    std::int32_t _flipCount = 0;

    void OnTriggerEnter(engine::Collider& other) override;

    /// The sensor entered `zone`; anything but a quarter zone is ignored.
    void enterZone(const engine::Entity& zone);
    /// Stores the count, clears the marks and reports the flip to the HUD.
    void OnGround(std::int32_t count);
    /// The marks and label as they stand.
    FlipMarks marks() const;
    /// Which quarter zone (1 to 4) `zone` is; 0 for anything else.
    int zoneNumber(const engine::Entity& zone) const;

private:
    void switchZones(bool oddOn);

    const engine::Entity* lastZone_ = nullptr;
    unsigned long long lastStep_ = 0;
};

} // namespace game
