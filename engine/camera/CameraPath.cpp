/*
 * Turns waypoints into a curve that can be sampled by distance. Changing the waypoints or the
 * looping rebuilds a table of running lengths in local space. A query by distance passes through
 * locate, which turns it into a span and a fraction; the curve is evaluated there and the
 * transform takes the result to world space. The table has to match waypoints_ and looped_, so
 * code that changes either must call measure afterwards.
 */
#include "engine/camera/CameraPath.h"

#include "engine/core/Transform.h"
#include "engine/math/Math.h"

#include <algorithm>
#include <utility>

namespace engine {

void CameraPath::setWaypoints(std::vector<Vector3> waypoints) {
    waypoints_ = std::move(waypoints);
    measure();
}

void CameraPath::setLooped(bool on) {
    looped_ = on;
    measure();
}

float CameraPath::clampDistance(float distance) const {
    const float total = length();
    // Without length there is nothing to wrap into, so the start is the only answer.
    if (total <= 0.0f) {
        return 0.0f;
    }
    return looped_ ? math::repeat(distance, total) : math::clamp(distance, 0.0f, total);
}

Vector3 CameraPath::positionAt(float distance) const {
    if (waypoints_.empty()) {
        return transform().position();
    }
    int span = 0;
    float t = 0.0f;
    locate(distance, span, t);
    return transform().transformPoint(localAt(span, t));
}

Quaternion CameraPath::rotationAt(float distance) const {
    // Fewer than two waypoints give no direction, so the object's own rotation stands in.
    if (spanCount() == 0) {
        return transform().rotation();
    }
    int span = 0;
    float t = 0.0f;
    locate(distance, span, t);
    const Vector3 dir = transform().transformDirection(localTangentAt(span, t));
    return Quaternion::lookRotation(dir, transform().up());
}

// Three waypoints make two spans when open and three when looped, the third running from the last
// back to the first.
int CameraPath::spanCount() const {
    const int n = static_cast<int>(waypoints_.size());
    if (n < 2) {
        return 0;
    }
    return looped_ ? n : n - 1;
}

// Accepts neighbours outside the list, which must not be empty: with 4 looped waypoints, index -1
// becomes (-1 + 4) % 4 = 3.
Vector3 CameraPath::point(int index) const {
    const int n = static_cast<int>(waypoints_.size());
    // Open ends repeat the end waypoint, which makes the curve leave and arrive along the end spans.
    const int i = looped_ ? ((index % n) + n) % n : std::clamp(index, 0, n - 1);
    return waypoints_[static_cast<std::size_t>(i)];
}

Vector3 CameraPath::localAt(int span, float t) const {
    if (spanCount() == 0) {
        return waypoints_.front();
    }
    const Vector3 p0 = point(span - 1);
    const Vector3 p1 = point(span);
    const Vector3 p2 = point(span + 1);
    const Vector3 p3 = point(span + 2);
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Gives p1 at t = 0 and p2 at t = 1, so neighbouring spans meet at their shared waypoint.
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

Vector3 CameraPath::localTangentAt(int span, float t) const {
    const Vector3 p0 = point(span - 1);
    const Vector3 p1 = point(span);
    const Vector3 p2 = point(span + 1);
    const Vector3 p3 = point(span + 2);
    const Vector3 d = 0.5f * ((p2 - p0) + 2.0f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t +
                              3.0f * (3.0f * p1 - p0 - 3.0f * p2 + p3) * t * t);
    // The derivative can vanish: with two looped waypoints p0 equals p2, which makes it zero at t
    // = 0. The chord then supplies the direction.
    return d.sqrMagnitude() > 0.0f ? d : p2 - p1;
}

void CameraPath::locate(float distance, int& span, float& t) const {
    const int spans = spanCount();
    if (spans == 0) {
        span = 0;
        t = 0.0f;
        return;
    }
    const float d = clampDistance(distance);
    // The last sample at or before d, then linear between it and the next: exact on straight spans.
    const auto next = std::upper_bound(cumulative_.begin(), cumulative_.end(), d);
    const std::size_t i =
        next == cumulative_.begin() ? 0 : static_cast<std::size_t>(next - cumulative_.begin()) - 1;
    const std::size_t last = cumulative_.size() - 1;
    // At the very end i is the last sample; stepping back one keeps at + 1 inside the table.
    const std::size_t at = std::min(i, last - 1);
    const float gap = cumulative_[at + 1] - cumulative_[at];
    const float within = gap > 0.0f ? math::clamp01((d - cumulative_[at]) / gap) : 0.0f;
    // For example, at = 20 and within = 0.5 give 20.5 / 16 = 1.28125, so span 1 at t = 0.28125.
    const float sample = (static_cast<float>(at) + within) / static_cast<float>(kSamplesPerSpan);
    // The path's end would otherwise open a span past the last; this keeps the last span with t =
    // 1.
    span = std::min(static_cast<int>(sample), spans - 1);
    t = sample - static_cast<float>(span);
}

void CameraPath::measure() {
    cumulative_.clear();
    const int spans = spanCount();
    if (spans == 0) {
        return;
    }
    cumulative_.push_back(0.0f);
    Vector3 previous = localAt(0, 0.0f);
    for (int s = 0; s < spans; ++s) {
        for (int k = 1; k <= kSamplesPerSpan; ++k) {
            // k starts at 1 because a span's start is the previous span's end, already in the
            // table.
            const Vector3 p = localAt(s, static_cast<float>(k) / kSamplesPerSpan);
            cumulative_.push_back(cumulative_.back() + Vector3::distance(previous, p));
            previous = p;
        }
    }
}

} // namespace engine
