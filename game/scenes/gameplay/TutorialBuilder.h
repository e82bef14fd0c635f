#pragma once

#include "game/scenes/gameplay/HudBuilder.h"

namespace engine {
class Scene;
}

namespace game {

class Tutorial;
class UIController;

/// The level tutorial's HUD layer: banner, dimming overlay and a highlight, hand and words for each
/// driving button, with the buttons' presses reported to the tutorial.
class TutorialBuilder {
public:
    static Tutorial& build(const HudBuilder::Refs& refs, UIController& hud);
};

} // namespace game
