#pragma once

#include "engine/math/Vector3.h"

namespace game {

/// How far along its track a car is: the share of the way from the start marker (the pad) to the end
/// marker (the finish line) that its position has covered, 0 to 1, linear in distance along the road
/// wherever in the world the track lies.
float trackProgress(const engine::Vector3& at, const engine::Vector3& start, const engine::Vector3& end);

} // namespace game
