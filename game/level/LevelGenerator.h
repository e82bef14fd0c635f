#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

#include <vector>

namespace game {

/// An authoring aid for the level row, never run in a player's game: spawns numbered copies of the
/// first level button under a holder, takes them away again, and renumbers a patch of buttons.
class LevelGenerator : public engine::Component {
public:
    /// The first level button, as a template.
    engine::Prefab levelButton;
    /// Where the copies go.
    engine::Ref<engine::Entity> holder;
    /// How many copies a generation spawns; they are numbered from 2.
    int howManyLevels = 29;
    /// The patch of buttons `RenamePatch` renumbers.
    engine::Ref<engine::Entity> patch;

    /// Spawns `howManyLevels` copies named and labelled "2", "3", … in order under `holder`.
    void GenerateLevels();
    /// Destroys the copies the last generations spawned.
    void DeleteLevels();
    /// Renames the children of `patch` "1", "2", … and labels them "01" … "09", "10", ….
    void RenamePatch();

private:
    std::vector<engine::Ref<engine::Entity>> spawned_;
};

} // namespace game
