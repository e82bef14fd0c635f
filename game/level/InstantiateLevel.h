#pragma once

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Singleton.h"

#include <cstdint>
#include <vector>

namespace game {

/// Holds the level number whose track is spawned, across scene loads; spawns its first object when it
/// becomes active.
class InstantiateLevel : public engine::Singleton<InstantiateLevel> {
public:
    /// The level number whose track is spawned.
    static inline std::int32_t SelectedLevel = 0;
    /// Back to the defaults (a fresh process).
    static void resetClassState();

    std::vector<engine::Prefab> levels;

    void Awake() override;

    /// Spawns the level the controller has selected next: takes its number and restarts the gameplay
    /// scene.
    static void LoadNextLevel();
};

} // namespace game
