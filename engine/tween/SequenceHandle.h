#pragma once

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"

#include <functional>

namespace engine {

/// Handle to a sequence: builds its timeline from tweens made just before (their handles stay valid and
/// read the tweens inside the sequence). Build it in the frame it was made, before its first step.
class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;
    /// A handle to `sequence`.
    explicit SequenceHandle(Sequence& sequence);

    /// Adds the tween after everything added so far.
    SequenceHandle& append(const TweenHandle& tween);
    /// Adds the tween at the start of the item appended or inserted last.
    SequenceHandle& join(const TweenHandle& tween);
    /// Adds the tween at `time` seconds into the sequence.
    SequenceHandle& insert(float time, const TweenHandle& tween);
    /// Adds `seconds` of waiting at the end.
    SequenceHandle& appendInterval(float seconds);
    /// Adds `seconds` of waiting at the start.
    SequenceHandle& prependInterval(float seconds);
    /// Adds a callback at the end of the timeline so far.
    SequenceHandle& appendCallback(std::function<void()> fn);
    /// Adds a callback at `time` seconds into the sequence.
    SequenceHandle& insertCallback(float time, std::function<void()> fn);

private:
    Sequence* sequence() const;
};

} // namespace engine
