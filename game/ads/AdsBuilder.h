#pragma once

#include <string>

namespace engine {
class Scene;
}

namespace game {

class AdsManager;

/// Puts the ads facade into a scene (the start-up scene): it starts the house network the first time,
/// with the placements and settings of the content folder's "ads.json", and makes the facade, which
/// keeps itself across scene loads (a later copy removes itself).
class AdsBuilder {
public:
    /// Network settings laid over the file's, as `key=value,...` (the `--ads` option).
    static inline std::string networkOverrides;
    static void resetClassState();

    /// Builds the facade's object in `scene`; returns the facade.
    static AdsManager& build(engine::Scene& scene);
};

} // namespace game
