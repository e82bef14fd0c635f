#pragma once

#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

#include <string_view>
#include <vector>

namespace engine {
class Scene;
class UiBuilder;
} // namespace engine

namespace game {

/// The bonus levels of the gameplay scene: short coin runs of ramps, bumps and jumps without hazards.
/// Each is laid out as the level controller reads a bonus level: child 0 the start marker, then the
/// track, last the end marker, whose child 1 the completion camera watches with the fireworks as that
/// child's first child. All start off; the level switches on the one being played.
class BonusLevelBuilder {
public:
    /// The tracks' patch lists, in bonus-number order.
    static const std::vector<std::string_view>& tracks();
    static std::vector<engine::Ref<engine::Entity>> build(engine::Scene& scene);
    /// The "BonusLevel" button in the completion screen's box, shown when the level offers one.
    static void offerButton(const engine::UiBuilder& completionBox);
};

} // namespace game
