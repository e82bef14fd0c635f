#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Entity;

/// Where a car's chase camera wants to be: behind and above `target`, looking at it. In cinematic mode
/// it swings out to the side and further back for a wider, slower view. Cameras read `pose` each frame.
class VehicleCamera : public Component {
public:
    /// What the camera follows and looks at (a car's camera-target child).
    Ref<Entity> target;
    /// Distance behind the target and height above it, metres.
    float distance = 7.0f;
    float height = 2.5f;
    /// Sideways offset and extra distance in cinematic mode, metres.
    float cinematicSide = 6.0f;
    float cinematicDistance = 4.0f;
    /// Wide, side-on view instead of the chase view.
    bool cinematic = false;

    /// The wanted camera position and rotation; false without a target. The camera stays level: it
    /// follows the target's heading but not its pitch, so flips do not spin the view.
    bool pose(Vector3& position, Quaternion& rotation) const;
};

} // namespace engine
