#pragma once

#include <cstdint>

namespace game {

/// Where an ad is shown; each member maps to one placement identifier of the ads configuration.
enum class AdPlacement : std::int32_t {
    Default,
    MainMenu,
    Selection,
    LevelSuccess,
    LevelFailure,
    Pause,
    Gameplay,
    Transition1,
    Transition2,
    AppExit,
    Loading,
    Rewarded,
};

} // namespace game
