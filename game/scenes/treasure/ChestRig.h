#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Scene;
}

namespace game {

class TreasureManager;

/// A chest's life in turn, for looking at: the award popup, the slots with a chest opening, the ready
/// chest, the stage where it falls and opens, and its cards one by one. Runs on preferences in memory,
/// so it never touches a player's save.
class ChestRig : public engine::Component {
public:
    /// When each step comes, in seconds from the start.
    static constexpr double kPanelAt = 2.5;
    static constexpr double kOpenAt = 7.0;
    /// How long the chest asks for a tap before it gets one.
    static constexpr double kTapAfter = 3.5;

    static void build(engine::Scene& scene);

    void Update() override;

private:
    engine::Ref<TreasureManager> chests_;
    int step_ = 0;
    double asksFor_ = 0.0;
};

} // namespace game
