#pragma once

#include <cstdint>

namespace engine {

class Transform;

/// The newest change stamp on the way from `t` up its parents, stopping before `stopAt` (null: to the
/// root). It changes exactly when the pose of `t` relative to `stopAt` (or the world) may have changed.
std::uint64_t poseStamp(const Transform& t, const Transform* stopAt = nullptr);

} // namespace engine
