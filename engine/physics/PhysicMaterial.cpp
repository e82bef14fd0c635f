/*
 * Brings out-of-range settings back to the nearest legal value: a friction of -0.5 is stored as 0,
 * a bounciness of 1.5 as 1.
 */
#include "engine/physics/PhysicMaterial.h"

#include <algorithm>

namespace engine {

void PhysicMaterial::setStaticFriction(float f) {
    staticFriction_ = std::max(f, 0.0f);
}

void PhysicMaterial::setDynamicFriction(float f) {
    dynamicFriction_ = std::max(f, 0.0f);
}

void PhysicMaterial::setBounciness(float b) {
    bounciness_ = std::clamp(b, 0.0f, 1.0f);
}

const PhysicMaterial& PhysicMaterial::defaults() {
    static const PhysicMaterial kDefaults;
    return kDefaults;
}

} // namespace engine
