/*
 * Spawns the selected level's track and, for the opponent, a second copy and a car. The Generate
 * methods read InstantiateLevel::SelectedLevel when called, look up a template or an anchor by
 * that number, and return the new object, or null after logging what was absent. SelectedLevel
 * must therefore be set before they run.
 */
#include "game/level/TracksHandler.h"

#include "engine/util/Log.h"
#include "game/level/InstantiateLevel.h"
#include "game/level/TracksAttributes.h"

#include <string>

namespace game {

void TracksHandler::Awake() {
    registerInstance(this);
}

const engine::Prefab* TracksHandler::track(int level) const {
    // Templates are indexed by the level number itself, so level 0 is valid and level 3 needs at
    // least four entries.
    if (level < 0 || static_cast<std::size_t>(level) >= Tracks.size() ||
        !Tracks[static_cast<std::size_t>(level)]) {
        engine::Log::error("TracksHandler: no track template for level " + std::to_string(level));
        return nullptr;
    }
    return &Tracks[static_cast<std::size_t>(level)];
}

engine::Entity* TracksHandler::anchor(const std::vector<engine::Ref<engine::Entity>>& list, int level) const {
    // Anchors start at level 1: level 3 reads index 2, while level 0 gives -1 and ends in the
    // error.
    const int i = level - 1;
    if (i < 0 || static_cast<std::size_t>(i) >= list.size() || !list[static_cast<std::size_t>(i)]) {
        engine::Log::error("TracksHandler: no opponent anchor for level " + std::to_string(level));
        return nullptr;
    }
    return list[static_cast<std::size_t>(i)].get();
}

engine::Entity* TracksHandler::GeneratePlayerTrack() {
    const int n = InstantiateLevel::SelectedLevel;
    engine::Log::info("GeneratePlayerTrack" + std::to_string(n));
    const engine::Prefab* prefab = track(n);
    return prefab ? engine::instantiate(*prefab) : nullptr;
}

engine::Entity* TracksHandler::GenerateEnemyTrack() {
    const int n = InstantiateLevel::SelectedLevel;
    engine::Log::info("Track To instantiate" + std::to_string(n));
    const engine::Prefab* prefab = track(n);
    // Looked up before either result is tested, so a level lacking both logs both errors.
    engine::Entity* at = anchor(EnemyytracksPositions, n);
    if (!prefab || !at) {
        return nullptr;
    }
    // Spawned under the anchor so its runtime pieces take the opponent's layer, then set free.
    engine::Entity* copy = engine::instantiate(*prefab, at);
    if (auto* attrs = copy->getComponent<TracksAttributes>(); attrs && attrs->LandingPosition) {
        engine::destroy(attrs->LandingPosition.get());
        attrs->LandingPosition = nullptr;
    }
    copy->setParent(nullptr);
    // Takes the anchor's world position, where the car below takes the local one.
    copy->transform().setPosition(at->transform().position());
    return copy;
}

engine::Entity* TracksHandler::GenerateEnemyVehicle() {
    const int n = InstantiateLevel::SelectedLevel;
    engine::Entity* at = anchor(EnemyCarPositions, n);
    if (EnemyCars.empty() || !EnemyCars.front() || !at) {
        engine::Log::error("TracksHandler: no opponent car for level " + std::to_string(n));
        return nullptr;
    }
    engine::Entity* car = engine::instantiate(EnemyCars.front(), at);
    car->setParent(nullptr);
    // The anchor's local values are used as world values, as the scenes were authored that way.
    car->transform().setPosition(at->transform().localPosition());
    car->transform().setLocalScale(at->transform().localScale());
    return car;
}

} // namespace game
