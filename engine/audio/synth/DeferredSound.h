#pragma once

#include <functional>

namespace engine::synth {

class Canvas;

/// A sound's shape now and its drawing later: its length is known without synthesizing it, so a
/// clip can be handed out, timed and played silently before (or without) its samples being made.
struct DeferredSound {
    /// The canvas the sound is drawn on.
    double seconds = 0.0;
    int channels = 1;
    bool looping = false;
    /// Draws the sound onto a silent canvas of that shape.
    std::function<void(Canvas&)> draw;
};

} // namespace engine::synth
