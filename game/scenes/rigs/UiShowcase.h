#pragma once

namespace engine {
class Scene;
} // namespace engine

namespace game {

/// A menu screen made only of the toolkit and its generated art, for looking at the UI (`--rig ui`):
/// counters, panels, buttons in their states, sliders, a text field, a scrolling list, labels, a gauge
/// and a reward popup that opens with a pop.
class UiShowcase {
public:
    /// Builds the screen into a scene.
    static void build(engine::Scene& scene);
};

} // namespace game
