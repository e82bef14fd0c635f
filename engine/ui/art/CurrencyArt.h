#pragma once

namespace engine {

class SpriteAtlas;

/// Paints the rewards: a glossy gold coin, a faceted diamond, and stars lit and unlit.
class CurrencyArt {
public:
    /// Adds "coin", "diamond", "star", "star_unlit" and "sparkle".
    static void paint(SpriteAtlas& atlas);
};

} // namespace engine
