#pragma once

namespace engine {
class Scene;
class UiBuilder;
} // namespace engine

namespace game {

class M_MenuController;

/// The menu's rating prompts: the star-rating panel behind its button, the rate-us popup with its
/// run-long manager, the trigger on the main menu and the store-page action.
class RatingBuilder {
public:
    static void build(engine::Scene& scene, const engine::UiBuilder& canvas, M_MenuController& menu);
};

} // namespace game
