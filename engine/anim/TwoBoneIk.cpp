#include "engine/anim/TwoBoneIk.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

#include <cmath>
#include <initializer_list>

namespace engine {

namespace {
// A straight limb has no bend plane of its own; borrow one from the target or the joint's axes.
Vector3 bendDirection(const Vector3& alongUpper, const Vector3& towardsEnd, const Transform& joint,
                      const Vector3& towardsTarget) {
    for (const Vector3& candidate : {towardsEnd, towardsTarget, joint.forward(), joint.up()}) {
        const Vector3 v = Vector3::projectOnPlane(candidate, alongUpper).normalized();
        if (v != Vector3::zero()) {
            return v;
        }
    }
    return Vector3::zero();
}
} // namespace

void solveTwoBoneIk(Transform& root, Transform& joint, Transform& end, const Vector3& target) {
    const Vector3 a = root.position();
    const Vector3 b = joint.position();
    const Vector3 c = end.position();
    const float upper = Vector3::distance(a, b);
    const float lower = Vector3::distance(b, c);
    if (upper < math::kEpsilon || lower < math::kEpsilon) {
        return;
    }
    const float reach = math::clamp(Vector3::distance(a, target), std::fabs(upper - lower), upper + lower);

    // Law of cosines: the joint's inner angle that puts the end `reach` away from the root.
    const float cosJoint =
        math::clamp((upper * upper + lower * lower - reach * reach) / (2.0f * upper * lower), -1.0f, 1.0f);
    const float jointAngle = std::acos(cosJoint);
    const Vector3 u = (a - b).normalized();
    const Vector3 v = bendDirection(u, c - b, joint, target - b);
    const Vector3 wanted = u * std::cos(jointAngle) + v * std::sin(jointAngle);
    joint.setRotation(Quaternion::fromToRotation((c - b).normalized(), wanted) * joint.rotation());

    const Vector3 toEnd = end.position() - a;
    const Vector3 toTarget = target - a;
    if (toTarget.sqrMagnitude() > math::kEpsilon * math::kEpsilon) {
        root.setRotation(Quaternion::fromToRotation(toEnd, toTarget) * root.rotation());
    }
}

} // namespace engine
