#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class Scene;
}

namespace game {

class IntroductoryVideo;

/// Builds the first-start fly-through into the menu scene: the "IntroductoryVideo" object with its
/// three dolly shots (round the ferris wheel, along the track, past the car) and a full-screen fade
/// canvas above every other canvas. The caller wires `MMCamera`, `MMController`, `flowManager` and
/// `dailyReward` (any may stay empty) and builds them switched off: the fly-through turns on the ones
/// the player goes on to. The shots are virtual cameras on a layer of their own, filmed by the intro's
/// own camera ("IntroCamera", with a brain), which goes with the fly-through's object.
class IntroductoryVideoBuilder {
public:
    /// Points of the menu's world the three shots look at.
    struct Landmarks {
        engine::Vector3 ferrisWheel{-30.0f, 12.0f, 40.0f};
        engine::Vector3 track{0.0f, 2.0f, 60.0f};
        engine::Vector3 car{0.0f, 0.8f, 0.0f};
    };
    /// Layer of the shots' virtual cameras, which only the intro's brain watches.
    static constexpr int kShotLayer = 22;
    /// Sorting order of the fade canvas: above the menu's canvases.
    static constexpr int kFadeCanvasOrder = 100;

    static IntroductoryVideo& build(engine::Scene& scene, const Landmarks& at);
    /// The same with the default landmarks.
    static IntroductoryVideo& build(engine::Scene& scene);
};

} // namespace game
