#pragma once

#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Scene;
}

namespace game {

/// The city skyline on both sides of a track.
class GameplayScenery {
public:
    /// Distance of the nearest buildings from the track's centre line, metres.
    static constexpr float kCityNearX = 70.0f;
    /// How far along the track the city reaches, metres.
    static constexpr float kCityLength = 2600.0f;

    /// Adds the skyline in blocks (one merged mesh each) and returns them, so low-memory devices can
    /// switch them off.
    static std::vector<engine::Ref<engine::Entity>> city(engine::Scene& scene, unsigned seed);
};

} // namespace game
