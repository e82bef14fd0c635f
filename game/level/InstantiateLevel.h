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

    std::vector<engine::Prefab> levels;

    void Awake() override;
};

} // namespace game
