#pragma once

#include "engine/core/Prefab.h"
#include "engine/math/Vector3.h"

#include <string>

namespace game {

/// One entry of the patch catalogue: its template name, the size of its box (the butting rule lines
/// patches up by it) and the template itself.
struct PatchInfo {
    /// Template name; spawned copies carry it too.
    std::string name;
    /// Full box size: x across, y from the base to the highest surface, z along the road.
    engine::Vector3 size;
    /// Builds one copy, origin at the box's centre.
    engine::Prefab prefab;
};

} // namespace game
