/*
 * Takes over a state's name and clip and guards its speed, which AnimatorLayerPlayback multiplies
 * into every step.
 */
#include "engine/anim/AnimatorState.h"

#include "engine/core/Assert.h"

#include <utility>

namespace engine {

AnimatorState::AnimatorState(std::string name, std::shared_ptr<const AnimationClip> clip)
    : name_(std::move(name)), clip_(std::move(clip)) {}

AnimatorState& AnimatorState::setSpeed(float speed) {
    // Zero is accepted and holds the state at its current time.
    ENGINE_ASSERT(speed >= 0.0f, "states do not play backwards");
    speed_ = speed;
    return *this;
}

} // namespace engine
