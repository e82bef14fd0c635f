/*
 * Runs one layer's state machine: it moves state times on, collects clip events, starts
 * transitions and reports blend weights for the pose. An advance moves the outgoing and current
 * states first, then ages the fade, and looks for a transition only when no fade is left. Taking
 * one with a duration turns the current state into the outgoing one. Until start has run, the
 * state index is -1 and advancing or visiting does nothing.
 */
#include "engine/anim/AnimatorLayerPlayback.h"

#include "engine/anim/AnimatorLayer.h"
#include "engine/anim/AnimatorParameterSet.h"
#include "engine/math/Math.h"

#include <cmath>

namespace engine {

void AnimatorLayerPlayback::start(const AnimatorLayer& layer, int state, float normalizedTime) {
    // A new Slot is fresh, so the next move also counts events lying exactly on the start time.
    // Normalised time 0.5 in a 2 s clip starts at 1 s.
    current_ = Slot{};
    current_.state = state;
    current_.time = normalizedTime * layer.state(state).length();
    current_.previousTime = current_.time;
    previous_ = Slot{};
    fadeElapsed_ = 0.0f;
    fadeDuration_ = 0.0f;
}

void AnimatorLayerPlayback::advance(const AnimatorLayer& layer, float seconds,
                                    AnimatorParameterSet& parameters, std::vector<std::string>& events) {
    if (current_.state < 0) {
        return;
    }
    if (previous_.state >= 0) {
        move(layer, previous_, seconds, events);
    }
    move(layer, current_, seconds, events);

    if (previous_.state >= 0) {
        fadeElapsed_ += seconds;
        if (fadeElapsed_ < fadeDuration_) {
            // A running fade is not interrupted; parameters set meanwhile wait for it to end.
            return;
        }
        // With the fade over, the checks below run in this same call, so another transition can
        // begin at once.
        previous_ = Slot{};
    }
    for (const AnimatorTransition& t : layer.anyStateTransitions()) {
        // Without the self check, an any-state transition whose conditions stay true would restart
        // its own destination on each advance.
        if ((t.destination() != current_.state || t.canTransitionToSelf()) && due(layer, t, parameters)) {
            take(layer, t, parameters);
            return;
        }
    }
    for (const AnimatorTransition& t : layer.state(current_.state).transitions()) {
        if (due(layer, t, parameters)) {
            take(layer, t, parameters);
            return;
        }
    }
}

void AnimatorLayerPlayback::visitStates(const AnimatorLayer& layer, const StateVisitor& visit) const {
    if (current_.state < 0) {
        return;
    }
    const float w = fadeWeight();
    if (previous_.state >= 0) {
        const AnimatorState& s = layer.state(previous_.state);
        visit(s, s.clip() ? s.clip()->clipTime(previous_.time) : 0.0f, 1.0f - w);
    }
    const AnimatorState& s = layer.state(current_.state);
    visit(s, s.clip() ? s.clip()->clipTime(current_.time) : 0.0f, w);
}

float AnimatorLayerPlayback::normalizedTime(const AnimatorLayer& layer) const {
    if (current_.state < 0) {
        return 0.0f;
    }
    return current_.time / layer.state(current_.state).length();
}

void AnimatorLayerPlayback::move(const AnimatorLayer& layer, Slot& slot, float seconds,
                                 std::vector<std::string>& events) {
    const AnimatorState& state = layer.state(slot.state);
    slot.previousTime = slot.time;
    slot.time += seconds * state.speed();
    const bool fresh = slot.fresh;
    slot.windowFromStart = fresh;
    slot.fresh = false;
    // Time has already moved on, so a state without a clip still reaches its exit times.
    if (!state.clip()) {
        return;
    }
    const AnimationClip& clip = *state.clip();
    const float length = clip.length();
    for (const AnimationClip::Event& e : clip.events()) {
        if (clip.loop()) {
            // Passes k = 0, 1, ... put the event at e.time + k × length; count those inside the window.
            const float first = fresh ? std::ceil((slot.previousTime - e.time) / length)
                                      : std::floor((slot.previousTime - e.time) / length) + 1.0f;
            const float last = std::floor((slot.time - e.time) / length);
            // With length 2 and an event at 0.5, a step from 2.4 to 2.6 gives first 1 and last 1,
            // so it fires once; the next step begins at first 2.
            for (float k = std::fmax(first, 0.0f); k <= last; k += 1.0f) {
                events.push_back(e.name);
            }
        } else {
            const bool passed = fresh ? slot.previousTime <= e.time : slot.previousTime < e.time;
            if (passed && e.time <= slot.time) {
                events.push_back(e.name);
            }
        }
    }
}

bool AnimatorLayerPlayback::exitTimeReached(const AnimatorLayer& layer, const Slot& slot, float exitTime) {
    const AnimatorState& state = layer.state(slot.state);
    const float length = state.length();
    const float now = slot.time / length;
    if (state.loop() && exitTime < 1.0f) {
        // A looping state may leave at that point of every pass, but only in the frame that crosses it.
        const float before = slot.previousTime / length;
        const float first =
            slot.windowFromStart ? std::ceil(before - exitTime) : std::floor(before - exitTime) + 1.0f;
        // For exit time 0.75, a step from 0.7 to 0.8 gives first 0 and floor 0, so it is reached;
        // from 0.8 to 0.9 first is 1 and it is not.
        return std::floor(now - exitTime) >= first;
    }
    return now >= exitTime;
}

bool AnimatorLayerPlayback::due(const AnimatorLayer& layer, const AnimatorTransition& t,
                                const AnimatorParameterSet& p) const {
    // Conditions that fail in the frame a looping state crosses an exit time below 1 have to wait
    // for the next pass.
    if (t.hasExitTime() && !exitTimeReached(layer, current_, t.exitTime())) {
        return false;
    }
    return p.allHold(t.conditions());
}

void AnimatorLayerPlayback::take(const AnimatorLayer& layer, const AnimatorTransition& t,
                                 AnimatorParameterSet& parameters) {
    parameters.consumeTriggers(t.conditions());
    if (t.duration() <= 0.0f) {
        start(layer, t.destination(), t.offset());
        return;
    }
    // Copied before start, which overwrites current_ and clears previous_ and the fade times; that
    // is also why both are set after it.
    const Slot source = current_;
    start(layer, t.destination(), t.offset());
    previous_ = source;
    fadeDuration_ = t.duration();
}

float AnimatorLayerPlayback::fadeWeight() const {
    // A lone state gets full weight. The division below is never by zero, because take sets
    // previous_ only for a duration above zero.
    if (previous_.state < 0) {
        return 1.0f;
    }
    return math::clamp01(fadeElapsed_ / fadeDuration_);
}

} // namespace engine
