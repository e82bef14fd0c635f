#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/scenes/gameplay/HudBuilder.h"

namespace engine {
class Scene;
}

namespace game {

class UIController;

/// A scene to look at the gameplay HUD (`--rig hud`): the HUD over a plain sky, stepping through its
/// looks every two seconds: driving, pause, completion, failure, then the countdown, settings, the
/// Challenge popup, the fuel panel, the bonus end, the rating popup, the loading screen and the
/// wrong-way sign.
class HudRig : public engine::Component {
public:
    /// Seconds each look stays up.
    static constexpr double kSlotSeconds = 2.0;
    /// Number of looks in one round.
    static constexpr int kLooks = 13;

    /// Fills `scene`; the HUD controller is kept idle so the looks are only the built objects.
    static void build(engine::Scene& scene);

    /// The look on screen.
    int look() const { return look_; }

    void Update() override;

private:
    void show(int look);

    engine::Ref<UIController> hud_;
    HudBuilder::Refs refs_;
    int look_ = -1;
};

} // namespace game
