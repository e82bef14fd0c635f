/*
 * Start makes two markers for each tracked object, and Update then shows one of each pair by
 * swapping layers: the shown one goes to "Radar", the other to "Invisible". The choice depends on
 * how far the first marker is from this object.
 */
#include "game/hazards/EnemyRadar.h"

#include "engine/core/Layers.h"
#include "engine/math/Quaternion.h"

namespace game {

namespace {
constexpr float kFlat = -90.0f;

void putOn(engine::Entity* go, int layer) {
    // Also ends the recursion on an empty child; a negative layer leaves the whole subtree on the
    // layers it had.
    if (!go || layer < 0) {
        return;
    }
    go->setLayer(layer);
    for (const auto& child : go->children()) {
        putOn(child.get(), layer);
    }
}
} // namespace

void EnemyRadar::Start() {
    markers_.clear();
    for (const auto& ref : trackedObjects) {
        engine::Entity* tracked = ref.get();
        if (!tracked || !radarMarker) {
            continue;
        }
        const engine::Vector3 at = tracked->transform().position();
        const engine::Quaternion flat = engine::Quaternion::euler(kFlat, 0.0f, 0.0f);
        markers_.push_back({engine::instantiate(radarMarker, at, flat, tracked),
                            engine::instantiate(radarMarker, at, flat, tracked)});
    }
}

void EnemyRadar::Update() {
    const int radar = engine::Layers::nameToLayer("Radar");
    const int invisible = engine::Layers::nameToLayer("Invisible");
    const engine::Vector3 centre = transform().position();
    for (const Markers& m : markers_) {
        engine::Entity* shown = m.radar.get();
        engine::Entity* border = m.border.get();
        if (!shown || !border) {
            continue;
        }
        const engine::Vector3 at = shown->transform().position();
        engine::Entity* helper = helpTransform.get();
        // Without a helper the rim point can't be found, so the marker on the object stays shown
        // at any distance.
        if (helper && engine::Vector3::distance(at, centre) > switchDistance) {
            helper->transform().lookAt(at);
            // The forward vector has length one, so for an object 80 units away and a
            // switchDistance of 50 the border marker sits 50 units from the centre, along the
            // helper's facing.
            border->transform().setPosition(centre + helper->transform().forward() * switchDistance);
            putOn(shown, invisible);
            putOn(border, radar);
        } else {
            putOn(shown, radar);
            putOn(border, invisible);
        }
    }
}

engine::Entity* EnemyRadar::marker(std::size_t i) const {
    return i < markers_.size() ? markers_[i].radar.get() : nullptr;
}

engine::Entity* EnemyRadar::borderMarker(std::size_t i) const {
    return i < markers_.size() ? markers_[i].border.get() : nullptr;
}

} // namespace game
