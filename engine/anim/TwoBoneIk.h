#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class Transform;

/// Turns a two-bone limb (root → joint → end, e.g. thigh, shin, foot) so its end reaches `target`, keeping
/// both bone lengths: the joint bends in the plane it already bends in, then the root aims the limb. A
/// target out of reach leaves the limb straight and pointing at it.
void solveTwoBoneIk(Transform& root, Transform& joint, Transform& end, const Vector3& target);

} // namespace engine
