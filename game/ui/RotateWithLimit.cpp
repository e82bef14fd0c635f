#include "game/ui/RotateWithLimit.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/util/Log.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
float signedAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a > 180.0f) {
        a -= 360.0f;
    } else if (a < -180.0f) {
        a += 360.0f;
    }
    return a;
}
} // namespace

void RotateWithLimit::FixedUpdate() {
    turn(engine::Engine::current().time().deltaTime());
    if (axis != 0 && axis != 1) {
        return;
    }
    // Held at the limit rather than bounced past it. Limits read as signed angles, so a range such as
    // 300..60 is -60..60.
    engine::Vector3 angles = transform().localEulerAngles();
    float& limited = axis == 1 ? angles.x : angles.y;
    const float lo = signedAngle(min);
    const float hi = signedAngle(max);
    const float now = signedAngle(limited);
    const float held = std::clamp(now, std::min(lo, hi), std::max(lo, hi));
    if (held == now) {
        return;
    }
    if (axis == 0) {
        engine::Log::info("L1");
    }
    limited = held;
    transform().setLocalEulerAngles(angles);
}

} // namespace game
