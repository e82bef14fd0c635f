#pragma once

namespace game {

/// The physics and drawing layers the game names: the road the cars crash on, the trailers that only
/// wreck the opponent, and the two layers the radar view shows or hides.
class GameLayers {
public:
    static constexpr int kEnv = 8;
    static constexpr int kTrailer = 9;
    static constexpr int kRadar = 10;
    static constexpr int kInvisible = 11;

    /// Gives the layers their names; every scene that looks layers up by name calls it first.
    static void name();
    /// What the driving view leaves out: the radar's markers, shown and hidden alike.
    static unsigned int hiddenFromMainView();
};

} // namespace game
