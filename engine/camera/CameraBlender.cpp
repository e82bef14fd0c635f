/*
 * Switching only records the new camera and the starting side; the next update() works out the
 * pose that is shown.
 */
#include "engine/camera/CameraBlender.h"

namespace engine {

void CameraBlender::cutTo(VirtualCameraBase* camera) {
    live_ = camera;
    from_.reset();
    blending_ = false;
}

void CameraBlender::blendTo(VirtualCameraBase* camera, const CameraBlendDefinition& blend) {
    // Before the first output, output_ is just the default pose, and a blend would sweep in from
    // there.
    if (!hasOutput_ || blend.isCut()) {
        cutTo(camera);
        return;
    }
    // Mid-blend the outgoing side is a mix of two cameras; freeze it rather than nest blends.
    from_ = blending_ ? nullptr : live_.get();
    fromState_ = output_;
    live_ = camera;
    blend_ = blend;
    elapsed_ = 0.0f;
    blending_ = true;
}

const CameraState& CameraBlender::update(float deltaTime) {
    const VirtualCameraBase* to = live_.get();
    if (!to) {
        return output_;
    }
    if (blending_) {
        elapsed_ += deltaTime;
        // With from_ null, fromState_ keeps the pose stored by blendTo().
        if (const VirtualCameraBase* from = from_.get()) {
            fromState_ = from->state();
        }
        output_ = CameraState::lerp(fromState_, to->state(), blend_.amountAt(elapsed_));
        // The weight has reached 1 by now, so later frames continue from the same pose without a
        // jump.
        if (elapsed_ >= blend_.seconds) {
            blending_ = false;
            from_.reset();
        }
    } else {
        output_ = to->state();
    }
    hasOutput_ = true;
    return output_;
}

} // namespace engine
