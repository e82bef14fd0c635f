#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class Entity;
class ParticleSystem;
class Scene;

/// Particle effects the look rigs share.
namespace rigfx {

/// Dust streaming back from a car: a child "Dust" of `car` at `localPosition`, emitting in world space.
ParticleSystem& dustTrail(Entity& car, const Vector3& localPosition, float shapeRadius);
/// A burst of glowing sparks that waits to be emitted: a root object "TakeOffBurst".
ParticleSystem& sparkBurst(Scene& scene);

} // namespace rigfx
} // namespace engine
