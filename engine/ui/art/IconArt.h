#pragma once

namespace engine {

class SpriteAtlas;

/// Paints white glyphs with a soft shadow, to sit on buttons: "icon_<name>" for settings, pause, play,
/// sound, sound_off, music, vibration, video, shop, garage, trophy, share, home, restart, close, check
/// and plus.
class IconArt {
public:
    /// Adds every icon.
    static void paint(SpriteAtlas& atlas);
};

} // namespace engine
