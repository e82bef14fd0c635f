#pragma once

#include "engine/core/Component.h"

namespace game {

/// The track's view toggles: each sets one bool of the level's camera state animator, which picks the
/// virtual camera that films the car. Bound to scene events.
class CameraViews : public engine::Component {
public:
    /// "sidepose": the side view.
    void sidePose(bool on);
    /// "depth": the low view from behind.
    void CameraOnDepth(bool on);
    /// "hight": the view from above.
    void CameraOnHeight(bool on);
    /// "LeftSide": the view from the left.
    void CameraOnTPS(bool on);

    /// The toggles on the level controller's object, if the level has any.
    static CameraViews* level();

private:
    static void set(const char* parameter, bool on);
};

} // namespace game
