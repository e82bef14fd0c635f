#pragma once

namespace engine {

class Scene;

/// A clear afternoon: the procedural sky, haze that matches its horizon, ambient light and a sun with
/// soft shadows. Rigs and test scenes start from it.
class Daylight {
public:
    /// Sets the render settings and adds the "Sun" light to `scene`.
    static void build(Scene& scene);
};

} // namespace engine
