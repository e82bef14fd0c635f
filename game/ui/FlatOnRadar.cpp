#include "game/ui/FlatOnRadar.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace game {

void FlatOnRadar::LateUpdate() {
    // The turn the radar gives every marker it spawns, held in world space.
    transform().setRotation(engine::Quaternion::euler(-90.0f, 0.0f, 0.0f));
}

} // namespace game
