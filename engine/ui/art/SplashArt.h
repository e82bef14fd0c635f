#pragma once

namespace engine {

class SpriteAtlas;

/// Paints the start-up screens' pictures: a sky backdrop, a sports-car silhouette, a spinner ring and
/// a long progress-bar fill and a soft streak of light behind it.
class SplashArt {
public:
    /// Adds "sky_gradient", "car_silhouette", "spinner", "loading_fill" and "bar_glow".
    static void paint(SpriteAtlas& atlas);
};

} // namespace engine
