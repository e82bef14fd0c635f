#pragma once

namespace engine {

/// The limb ends the IK pass can pull to a target.
enum class IkGoal { LeftFoot, RightFoot, LeftHand, RightHand };

/// Number of IkGoal values.
inline constexpr int kIkGoalCount = static_cast<int>(IkGoal::RightHand) + 1;

} // namespace engine
