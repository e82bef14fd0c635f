#pragma once

namespace engine {

class SpriteAtlas;

/// Paints the game's props: a padlock, arrows, three treasure chests, a fuel can, a speed gauge with its
/// needle and a pointing hand for tutorials.
class PropArt {
public:
    /// Adds "lock", "arrow_left", "arrow_right", "arrow_up", "arrow_down", "chest_wood", "chest_silver",
    /// "chest_gold", "fuel", "gauge", "gauge_needle" and "hand".
    static void paint(SpriteAtlas& atlas);
};

} // namespace engine
