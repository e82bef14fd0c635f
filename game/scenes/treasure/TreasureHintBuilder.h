#pragma once

namespace engine {
class UiBuilder;
}

namespace game {

class UIController;

/// The completion screen's way to the chests: a chest button with the hand that points at it while the
/// first chest waits.
class TreasureHintBuilder {
public:
    /// Into the completion screen's box, whose panel gets the hint component.
    static void build(const engine::UiBuilder& box, UIController& hud);
};

} // namespace game
