#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Entity;
} // namespace engine

namespace game {

class LevelSetting;

/// Plays the menu as a player would, with a finger on the screen, to start a level: follows the buttons
/// that lead to the level selection, taps the card of the mode asked for, drags the row of levels until
/// the highest open one shows and taps it. Idle once that level is tapped.
class MenuAutopilot : public engine::Component {
public:
    /// Mode to pick: 1 Arcade, 2 Racing, 3 Challenge.
    std::int32_t mode = 1;
    /// Object names of the buttons that lead from the menu's first screen to the level selection; the
    /// first one that shows is tapped.
    std::vector<std::string> route;

    void Update() override;

    /// The level tapped, 0 before then.
    std::int32_t tappedLevel() const { return tapped_; }
    /// A level was tapped, or the mode asked for turned out locked.
    bool finished() const { return tapped_ != 0 || gaveUp_; }

private:
    void followRoute();
    void pickMode(const LevelSetting& levels);
    void pickLevel(const LevelSetting& levels);
    void dragRow(const engine::Entity& view, float by);
    void waitFrames(int frames) { busy_ = frames; }

    int busy_ = 0;
    float unrouted_ = 0.0f;
    bool askedMenu_ = false;
    bool gaveUp_ = false;
    // Where the level to tap was seen last frame.
    engine::Vector2 aimedAt_;
    bool aimed_ = false;
    std::int32_t tapped_ = 0;
};

} // namespace game
