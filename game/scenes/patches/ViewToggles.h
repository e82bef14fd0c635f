#pragma once

#include "engine/math/Vector3.h"

#include <string>

namespace engine {
class Entity;
}

namespace game {

class CameraViews;

/// Track triggers bound to the level's view toggles: the player's car driving through one turns a view on
/// or off.
class ViewToggles {
public:
    using Toggle = void (CameraViews::*)(bool);

    /// A trigger of `size` at `local` under `patch` that calls `toggle(on)` on the level's views.
    static void add(engine::Entity& patch, const std::string& name, engine::Vector3 local,
                    engine::Vector3 size, Toggle toggle, bool on);
};

} // namespace game
