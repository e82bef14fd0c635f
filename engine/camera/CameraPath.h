#pragma once

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

/// A smooth track through waypoints (in this object's local space) for dolly carts: a Catmull-Rom curve
/// that passes through every waypoint, optionally closed into a loop. Distances are in the path's local
/// units, which are world units unless the path's object is scaled.
class CameraPath : public Component {
public:
    /// Replaces the waypoints (local space).
    void setWaypoints(std::vector<Vector3> waypoints);
    const std::vector<Vector3>& waypoints() const { return waypoints_; }
    /// A looped path joins its last waypoint back to the first.
    bool looped() const { return looped_; }
    void setLooped(bool on);

    /// Length of the whole path.
    float length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }
    /// Wraps a distance into the path (looped) or clamps it to its ends.
    float clampDistance(float distance) const;
    /// World position at `distance` from the start.
    Vector3 positionAt(float distance) const;
    /// World rotation facing along the path at `distance`, with this object's up as up.
    Quaternion rotationAt(float distance) const;

private:
    /// Samples per span used to measure lengths.
    static constexpr int kSamplesPerSpan = 16;

    int spanCount() const;
    Vector3 point(int index) const;
    Vector3 localAt(int span, float t) const;
    Vector3 localTangentAt(int span, float t) const;
    void locate(float distance, int& span, float& t) const;
    void measure();

    std::vector<Vector3> waypoints_;
    bool looped_ = false;
    // Distance from the start at each sample; sample i lies on span i / kSamplesPerSpan.
    std::vector<float> cumulative_;
};

} // namespace engine
