#pragma once

namespace game {

class GameManagerScript;

/// Fits the gameplay views with their shakers and binds the shakes: a wrecked player car, and a hard
/// landing after a jump.
class ShakeRig {
public:
    /// A jump this long, seconds, lands hard enough to shake the view.
    static constexpr float kHardLanding = 0.8f;

    static void fit(GameManagerScript& level);
};

} // namespace game
