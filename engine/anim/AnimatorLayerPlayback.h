#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class AnimatorLayer;
class AnimatorParameterSet;
class AnimatorState;
class AnimatorTransition;

/// Where one animator is in one layer: the current state, the state it is fading out of, their times and
/// the fade. Times are seconds of clip time, not wrapped, so normalised time 2.5 is halfway through the
/// third pass.
class AnimatorLayerPlayback {
public:
    /// Visits a state that contributes to the pose: its clip time (wrapped or held) and its weight.
    using StateVisitor = std::function<void(const AnimatorState&, float clipTime, float weight)>;

    /// Jumps to `state` at a normalised time, dropping any fade.
    void start(const AnimatorLayer& layer, int state, float normalizedTime);
    /// Moves both playing states on by `seconds` of animator time and appends the names of the clip events
    /// passed, each once per pass; then takes the first transition that is due.
    void advance(const AnimatorLayer& layer, float seconds, AnimatorParameterSet& parameters,
                 std::vector<std::string>& events);
    /// Calls `visit` for the playing states, the faded-out one first.
    void visitStates(const AnimatorLayer& layer, const StateVisitor& visit) const;

    /// Index of the current state (the destination while fading), or -1 before `start`.
    int currentState() const { return current_.state; }
    /// Current state's time in passes of its clip.
    float normalizedTime(const AnimatorLayer& layer) const;
    /// True while a cross-fade runs.
    bool inTransition() const { return previous_.state >= 0; }

private:
    struct Slot {
        int state = -1;
        float time = 0.0f;
        float previousTime = 0.0f;
        // Just entered: the next step's window includes the start time, so events at the start fire.
        bool fresh = true;
        // The last step's window included its start.
        bool windowFromStart = false;
    };

    static void move(const AnimatorLayer& layer, Slot& slot, float seconds, std::vector<std::string>& events);
    static bool exitTimeReached(const AnimatorLayer& layer, const Slot& slot, float exitTime);
    bool due(const AnimatorLayer& layer, const AnimatorTransition& t, const AnimatorParameterSet& p) const;
    void take(const AnimatorLayer& layer, const AnimatorTransition& t, AnimatorParameterSet& parameters);
    float fadeWeight() const;

    Slot current_;
    Slot previous_;
    float fadeElapsed_ = 0.0f;
    float fadeDuration_ = 0.0f;
};

} // namespace engine
