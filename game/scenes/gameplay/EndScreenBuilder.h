#pragma once

#include "game/scenes/gameplay/HudBuilder.h"

namespace engine {
class UiBuilder;
}

namespace game {

class UIController;

/// The HUD's end screens: the completion panel with its stars, reward rows, double offer and
/// confetti, the failure panel with revive and decline, the bonus-level end and the rating popup.
class EndScreenBuilder {
public:
    /// Builds them all hidden under `root` and wires them into `hud`; the stars and the failure
    /// panel's two headings go into `refs` for the level controller.
    static void build(const engine::UiBuilder& root, UIController& hud, HudBuilder::Refs& refs);

private:
    static void completion(const engine::UiBuilder& root, UIController& hud, HudBuilder::Refs& refs);
    static void failure(const engine::UiBuilder& root, UIController& hud, HudBuilder::Refs& refs);
    static void bonusEnd(const engine::UiBuilder& root, UIController& hud);
    static void rating(const engine::UiBuilder& root, UIController& hud);
};

} // namespace game
