#pragma once

#include <string_view>

namespace engine {
class Scene;
}

namespace game {

/// Scenes to look at the cars with: "car:N" shows vehicle record N turning on a podium, "garage"
/// shows all ten side by side, each turning.
class CarLookRig {
public:
    /// Whether `rig` names one of these scenes.
    static bool handles(std::string_view rig);
    /// Fills `scene` with the rig named `rig` (one that `handles` accepts) and sets its render settings.
    static void build(std::string_view rig, engine::Scene& scene);
};

} // namespace game
