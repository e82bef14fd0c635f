#pragma once

#include "engine/core/Ref.h"

#include <string_view>

namespace engine {
class Button;
class Entity;
} // namespace engine

namespace game {

class UIController;

/// What the autopilot does about ads: it closes a house ad once its close button shows (a rewarded
/// video only once it has paid), and, when asked to, takes the revive and double-coins videos the end
/// screens offer, once each per scene.
class AutopilotAds {
public:
    /// Take the video offers of the end screens.
    bool acceptVideos = false;

    /// The button to tap now for the ads, or null. `busy` says an ad, or a video just asked for, has the
    /// screen: the autopilot then touches nothing else.
    const engine::Button* next(UIController* hud, float unscaledDelta, bool& busy);

private:
    const engine::Button* offer(UIController& hud);
    // The overlay's objects live as long as the overlay, so each is searched for once, not every frame.
    static const engine::Entity* found(engine::Ref<engine::Entity>& memo, std::string_view name);

    engine::Ref<UIController> offeredOn_;
    engine::Ref<engine::Entity> screen_;
    engine::Ref<engine::Entity> close_;
    bool reviveTaken_ = false;
    bool doubleTaken_ = false;
    bool closeTapped_ = false;
    /// Seconds the screen is left alone after a tap, while the video comes up or its reward lands.
    float settle_ = 0.0f;
};

} // namespace game
