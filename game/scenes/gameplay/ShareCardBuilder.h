#pragma once

namespace engine {
class UiBuilder;
}

namespace game {

class ShareScreenShot;
class UIController;

/// The share card of the completion screen: the card composed for the capture, the panel that offers
/// the saved card, and the share button beside the leaderboard.
class ShareCardBuilder {
public:
    static ShareScreenShot& build(const engine::UiBuilder& root, UIController& hud);
};

} // namespace game
