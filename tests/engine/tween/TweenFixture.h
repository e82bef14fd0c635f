#pragma once

#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

namespace testing_support {

/// An engine whose tween manager the test can step by exact amounts of time.
class TweenFixture : public EngineFixture {
protected:
    engine::TweenManager& tweens() { return engine::TweenManager::current(); }
    /// One manager step of `seconds`, scaled and real alike (frames step it by 1/60 s instead).
    void advance(float seconds) { tweens().afterUpdate(seconds, seconds); }
    /// A linear float tween writing into `value`.
    engine::TweenHandle linear(float& value, float end, float duration) {
        return engine::tweens::to<float>([&value] { return value; }, [&value](const float& v) { value = v; },
                                         end, duration)
            .ease(engine::Ease::Linear);
    }
};

} // namespace testing_support
