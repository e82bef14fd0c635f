#pragma once

namespace engine {
class Camera;
class Entity;
class Scene;
class UiBuilder;
} // namespace engine

namespace game {

class RadarView;

/// The race radar: a framed window on the HUD's left, under the health and fuel bars and clear of every
/// control, and the top-down camera that fills it with the road and the two cars' markers.
class RadarBuilder {
public:
    /// Half the width of ground the radar shows, metres; the rim markers stand just inside it.
    static constexpr float kRange = 50.0f;

    /// Builds the radar for a race; `mainCamera` stops drawing the radar's markers, and the radar keeps
    /// off the screen while `powerMeter` (the slingshot's, in the same corner) shows.
    static RadarView& build(engine::Scene& scene, const engine::UiBuilder& hud, engine::Camera& mainCamera,
                            engine::Entity* powerMeter);
};

} // namespace game
