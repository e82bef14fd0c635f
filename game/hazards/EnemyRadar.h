#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

#include <vector>

namespace game {

/// Radar markers: each tracked object carries a marker that the radar view shows; when it is farther
/// than `switchDistance` a border marker stands in for it at the radar's rim, pointing its way.
class EnemyRadar : public engine::Component {
public:
    /// The objects shown on the radar.
    std::vector<engine::Ref<engine::Entity>> trackedObjects;
    /// The marker drawn for each of them (copied twice: on the object and at the rim).
    engine::Prefab radarMarker;
    /// Radius of the radar, in world units around this object.
    float switchDistance = 50.0f;
    /// A helper turned toward far markers to find the rim point.
    engine::Ref<engine::Entity> helpTransform;

    void Start() override;
    void Update() override;

    /// The marker on the tracked object `i` and its rim stand-in (null when not made).
    engine::Entity* marker(std::size_t i) const;
    engine::Entity* borderMarker(std::size_t i) const;

private:
    struct Markers {
        engine::Ref<engine::Entity> radar;
        engine::Ref<engine::Entity> border;
    };
    std::vector<Markers> markers_;
};

} // namespace game
