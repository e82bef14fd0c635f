#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class Entity;
}

namespace game {

class helcopterlanding;

/// The camera work of a track's intro cutscene: a sweep from high over the road ahead, low along it
/// past the landing marker, up to the helicopter waiting behind the start.
class IntroShot {
public:
    /// Above every gameplay view, so the shot is what the player sees while it runs.
    static constexpr int kPriority = 40;

    /// The cutscene object under `parent`, framed on `landing` (a local point of `parent`); off until
    /// the landing marker plays it.
    static engine::Entity& build(engine::Entity& parent, engine::Vector3 landing, helcopterlanding* marker);
};

} // namespace game
