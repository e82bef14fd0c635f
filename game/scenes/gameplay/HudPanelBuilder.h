#pragma once

#include "game/scenes/gameplay/HudBuilder.h"

namespace engine {
class UiBuilder;
}

namespace game {

class UIController;

/// The HUD's in-level panels: pause and settings, the Challenge objectives, the bonus-level intro,
/// the fuel and restart panels, and the overlays drawn over everything (the no-video notice, the
/// loading screens and the fade).
class HudPanelBuilder {
public:
    /// The panels that sit over the driving screen and under the end screens; all start hidden.
    static void buildPopups(const engine::UiBuilder& root, UIController& hud);
    /// The overlays above every panel; all start hidden.
    static void buildOverlays(const engine::UiBuilder& root, UIController& hud, HudBuilder::Refs& refs);

private:
    static void pause(const engine::UiBuilder& root, UIController& hud);
    static void settings(const engine::UiBuilder& root, UIController& hud);
    static void challenge(const engine::UiBuilder& root, UIController& hud);
    static void bonusIntro(const engine::UiBuilder& root, UIController& hud);
    static void fuel(const engine::UiBuilder& root, UIController& hud);
};

} // namespace game
