#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

int Time::beginFrame(double realSeconds) {
    ++frameCount_;
    unscaledDeltaTime_ = realSeconds;
    realtime_ += realSeconds;
    deltaTime_ = std::min(realSeconds, kMaximumDeltaTime) * timeScale_;
    time_ += deltaTime_;
    accumulator_ += deltaTime_;
    // A small tolerance keeps 1/60-s frames from drifting a 0.02-s step into the next frame.
    const double step = fixedDeltaTime_;
    int steps = static_cast<int>((accumulator_ + 1e-9) / step);
    if (steps > kMaxFixedStepsPerFrame) {
        steps = kMaxFixedStepsPerFrame;
        accumulator_ = 0.0;
    } else {
        accumulator_ -= steps * step;
        accumulator_ = std::max(accumulator_, 0.0);
    }
    return steps;
}

void Time::beginFixedStep() {
    inFixedStep_ = true;
    fixedTime_ += fixedDeltaTime_;
}

void Time::endFixedStep() {
    inFixedStep_ = false;
}

} // namespace engine
