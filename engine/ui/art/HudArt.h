#pragma once

namespace engine {

class SpriteAtlas;

/// Paints the driving screen's own pictures: the big countdown numerals and the GO badge, the pedals,
/// the rotate and boost buttons, a wrong-way sign, and white gauge bands to tint and fill.
class HudArt {
public:
    /// Adds "count_1", "count_2", "count_3", "count_go", "pedal_gas", "pedal_brake", "rotate_left",
    /// "rotate_right", "boost", "sign_wrong_way", "gauge_arc" and "gauge_ring".
    static void paint(SpriteAtlas& atlas);
};

} // namespace engine
