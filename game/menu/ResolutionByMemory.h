#pragma once

namespace game {

/// The screen height the device's memory affords, applied only downwards: a device with little memory
/// draws fewer pixels, but a screen or window is never made larger than it is, and whether it covers the
/// screen stays the player's choice.
class ResolutionByMemory {
public:
    /// 576 up to 1536 MB, 720 up to 2560 MB, 900 above.
    static int heightFor(int totalMemoryMB);
    /// Asks for `height` at the screen's shape when the screen is taller than that; otherwise nothing.
    static void apply(int height);
};

} // namespace game
