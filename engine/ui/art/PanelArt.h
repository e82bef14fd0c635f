#pragma once

namespace engine {

class SpriteAtlas;

/// Paints the sliced frames: panels, 3D buttons and round buttons in every skin colour, bars for
/// progress and sliders, a slider knob, and a few plain helpers (white, soft glow, light rays).
class PanelArt {
public:
    /// Adds "panel_<colour>", "button_<colour>", "round_<colour>", "bar_back", "bar_fill", "knob",
    /// "white", "glow" and "rays".
    static void paint(SpriteAtlas& atlas);
};

} // namespace engine
