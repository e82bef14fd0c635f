#pragma once

#include <string_view>

namespace engine {
class Entity;
class Scene;
} // namespace engine

namespace game {

/// A scene to look at and test one track: the track of a level, the default car on its start marker
/// driven by the rig driver in its vertical plane, sun, sky and a chase or side camera.
class TrackRig {
public:
    /// Where the camera looks from.
    enum class View { Chase, Side };

    /// Fills `scene`; returns the car, or null (logged) when the level has no description.
    static engine::Entity* build(engine::Scene& scene, int level, View view = View::Chase);
    /// The level of a rig name "track:N" (also "track:N:side"), or -1 when it is not one.
    static int levelOf(std::string_view rigName);
    /// The view a rig name asks for.
    static View viewOf(std::string_view rigName);
};

} // namespace game
