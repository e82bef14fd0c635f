#pragma once

#include "engine/math/Math.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/TriggerHits.h"

#include <cstdint>
#include <vector>

namespace engine {

/// Scene-wide physics settings and queries of the running engine.
class Physics {
public:
    /// Every layer except "Ignore Raycast" (layer 2).
    static constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << 2);
    /// Every layer.
    static constexpr std::uint32_t kAllLayers = 0xffffffffu;

    /// Casts a ray from `origin` along `direction` (any length) up to `maxDistance`; on a hit fills `hit`
    /// with the closest one and returns true. Only colliders on layers in `layerMask` count.
    static bool raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = math::kInfinity, std::uint32_t layerMask = kDefaultRaycastLayers,
                        TriggerHits triggers = TriggerHits::Collide);
    /// The same, when only whether something is hit matters.
    static bool raycast(const Vector3& origin, const Vector3& direction, float maxDistance = math::kInfinity,
                        std::uint32_t layerMask = kDefaultRaycastLayers,
                        TriggerHits triggers = TriggerHits::Collide);
    /// Every hit along the ray, nearest first.
    static std::vector<RaycastHit> raycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = math::kInfinity,
                                              std::uint32_t layerMask = kDefaultRaycastLayers,
                                              TriggerHits triggers = TriggerHits::Collide);

    /// Stops (or restores) collisions between two layers.
    static void ignoreLayerCollision(int a, int b, bool ignore = true);
    /// True when layers a and b do not collide.
    static bool getIgnoreLayerCollision(int a, int b);

    /// World gravity, metres per second squared; (0, -9.81, 0) by default.
    static Vector3 gravity();
    static void setGravity(const Vector3& g);
};

} // namespace engine
