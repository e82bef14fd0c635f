#pragma once

#include "engine/core/Component.h"
#include "game/vehicle/M_ManageScript.h"

namespace game {

/// The gameplay scene's shakes: every driving view carries its own shaker, so whichever view is live
/// when something happens shakes with it.
class CameraShake {
public:
    /// What shakes the view, and how hard and long.
    enum class Cause { Blast, Crush, Landing };

    /// Shakes every view of the loaded scene for `cause`, only while a level is being driven.
    static void shake(Cause cause);
    /// The noise profile a cause uses.
    static vibrationType profileFor(Cause cause);
    /// How long a cause shakes, seconds.
    static float secondsFor(Cause cause);
};

/// Shakes the views when its object is shown (an explosion, a wreck).
class ShakeOnShow : public engine::Component {
public:
    CameraShake::Cause cause = CameraShake::Cause::Blast;

    void OnEnable() override;
};

} // namespace game
