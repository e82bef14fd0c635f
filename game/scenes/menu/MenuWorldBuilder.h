#pragma once

#include "game/scenes/menu/IntroductoryVideoBuilder.h"

namespace engine {
class Scene;
}

namespace game {

/// The stunt park around the menu stage: a run of ramps and a loop beyond the podium, a turning ferris
/// wheel to the left, and a ring of towers on the skyline. A handful of static meshes and one turning
/// wheel, light enough for the smallest phones.
class MenuWorldBuilder {
public:
    /// Builds the park into `scene` under "MenuWorld"; returns the points the intro's shots look at.
    static IntroductoryVideoBuilder::Landmarks build(engine::Scene& scene);
};

} // namespace game
