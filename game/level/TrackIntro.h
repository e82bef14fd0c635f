#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

class helcopterlanding;

/// A track's intro cutscene, switched on by the landing marker on the very first level start: a camera
/// sweeps over the track to the waiting helicopter, and just before the shot ends it sends the
/// helicopter on its way (`setHelicopterPosition`).
class TrackIntro : public engine::Component {
public:
    /// Length of the shot, seconds: the landing marker waits this long before its own flight starts.
    static constexpr float kSeconds = 4.0f;
    /// The helicopter sets off this long before the shot cuts to its own camera.
    static constexpr float kHandOver = 0.5f;

    /// The landing marker whose helicopter the intro sends in.
    engine::Ref<helcopterlanding> landing;

    void Start() override;
    void OnDisable() override;

private:
    engine::Routine play();

    /// The HUD, faded out while the shot runs.
    engine::Ref<engine::CanvasGroup> hud_;
};

} // namespace game
