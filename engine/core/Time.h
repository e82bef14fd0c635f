#pragma once

namespace engine {

/// The frame clock: scaled and real deltas, the time scale and the fixed step.
class Time {
public:
    /// Longest frame the game clock advances by, so a stall does not explode the simulation.
    static constexpr double kMaximumDeltaTime = 1.0 / 3.0;
    /// Fixed steps run in one frame at most; the rest of the backlog is dropped.
    static constexpr int kMaxFixedStepsPerFrame = 17;

    /// Scaled seconds of the current frame; the fixed step while a fixed step runs.
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : static_cast<float>(deltaTime_); }
    /// Real seconds of the current frame, whatever the time scale.
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime_); }
    /// Length of one fixed step in scaled seconds.
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void setFixedDeltaTime(float s) { fixedDeltaTime_ = s; }
    /// Multiplier of game time; 0 freezes fixed steps and scaled waits.
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0.0f ? 0.0f : s; }
    /// Scaled seconds since start (at the start of this frame, or of this fixed step).
    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    /// Scaled seconds since start at the last fixed step.
    double fixedTime() const { return fixedTime_; }
    /// Real seconds since start.
    double realtimeSinceStartup() const { return realtime_; }
    /// Frames begun since start; the first frame is 1.
    long long frameCount() const { return frameCount_; }
    /// True while components' FixedUpdate and the physics step run.
    bool inFixedStep() const { return inFixedStep_; }

    /// Advances the clock for a new frame that took `realSeconds`; returns how many fixed steps are due.
    int beginFrame(double realSeconds);
    /// Brackets one fixed step.
    void beginFixedStep();
    void endFixedStep();

private:
    double deltaTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    float fixedDeltaTime_ = 0.02f;
    float timeScale_ = 1.0f;
    double time_ = 0.0;
    double fixedTime_ = 0.0;
    double realtime_ = 0.0;
    double accumulator_ = 0.0;
    long long frameCount_ = 0;
    bool inFixedStep_ = false;
};

} // namespace engine
