#pragma once

#include <cstdint>

namespace engine {

class Transform;

/// The newest change stamp on the way from `t` up its parents, stopping before `stopAt` (null: to the
/// root). It changes exactly when the pose of `t` relative to `stopAt` (or the world) may have changed.
std::uint64_t poseStamp(const Transform& t, const Transform* stopAt = nullptr);

/// A pass number never handed out before in the process; take one whenever something may have moved.
std::uint64_t newPosePass();
/// poseStamp to the root, remembering each transform's answer for the pass numbered `pass`, so objects
/// sharing parents walk them once.
std::uint64_t poseStampInPass(const Transform& t, std::uint64_t pass);

} // namespace engine
