#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <optional>

namespace game {

/// Sends the player from the start-up scene straight into a level: the one asked for on the command
/// line, else the first Arcade level not yet completed. Stands where the menus will be.
class LevelLauncher : public engine::Component {
public:
    struct Choice {
        std::int32_t mode = 1;
        std::int32_t level = 1;
    };
    /// A level asked for from outside, used once.
    static inline std::optional<Choice> requested;

    /// The first Arcade level whose record is not completed (the last one when all are).
    static std::int32_t nextArcadeLevel();

    void Start() override;
};

} // namespace game
