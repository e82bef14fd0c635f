#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Entity;
}

namespace game {

/// A strip of road blocks that stand out of their slots until a scene trigger opens them.
class RoadBlockerScript : public engine::Component {
public:
    /// Local z of a block when it stands closed; open is 0.
    static constexpr float kClosedZ = -3.5f;

    /// The blocks, each moved along its own local z.
    std::vector<engine::Ref<engine::Entity>> _blocks;
    /// Seconds the blocks take to open.
    float BlocksSpeed = 0.1f;

    void OnEnable() override;
    /// Moves every block to its open place.
    void OpenBlocks();
};

} // namespace game
