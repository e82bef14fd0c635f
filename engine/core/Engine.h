#pragma once

#include "engine/core/EngineModule.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TypeMemo.h"
#include "engine/routine/Invoker.h"
#include "engine/routine/RoutineScheduler.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// Owns every subsystem and runs one frame at a time. One engine exists at a time per process; a new
/// one starts every class-wide field from its default.
class Engine {
public:
    /// Real frame time used by headless runs, so every run repeats exactly.
    static constexpr double kHeadlessFrameTime = 1.0 / 60.0;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The running engine; asserts that there is one.
    static Engine& current();
    /// True while an engine exists.
    static bool exists();

    Time& time() { return time_; }
    Lifecycle& lifecycle() { return lifecycle_; }
    SceneManager& scenes() { return scenes_; }
    RoutineScheduler& routines() { return routines_; }
    Invoker& invokes() { return invokes_; }

    /// Adds a subsystem; modules run in the order they were added.
    template <class M, class... Args>
    M& addModule(Args&&... args) {
        auto m = std::make_unique<M>(std::forward<Args>(args)...);
        M& ref = *m;
        moduleLookups_.clear();
        modules_.push_back(std::move(m));
        return ref;
    }
    /// The first module of type M, or null.
    template <class M>
    M* module() const {
        M* found = nullptr;
        if (moduleLookups_.find(found)) {
            return found;
        }
        for (const auto& m : modules_) {
            if (auto* t = dynamic_cast<M*>(m.get())) {
                found = t;
                break;
            }
        }
        return moduleLookups_.remember(found);
    }

    /// Runs one frame that took `realSeconds` of real time.
    void frame(double realSeconds = kHeadlessFrameTime);
    /// Runs `n` headless frames.
    void runFrames(long long n);

    /// Asks the app to quit after this frame.
    void requestQuit() { quitRequested_ = true; }
    /// Takes a quit request back (a tool that drives the app and saw the request).
    void cancelQuit() { quitRequested_ = false; }
    bool quitRequested() const { return quitRequested_; }
    /// Fixed steps run since start.
    unsigned long long physicsSteps() const { return physicsSteps_; }

    /// Sends OnApplicationPause / OnApplicationQuit to every live component.
    void applicationPause(bool paused);
    void applicationQuit();

private:
    void fixedStep();
    void forEachModule(const std::function<void(EngineModule&)>& hook);

    Time time_;
    RoutineScheduler routines_;
    Invoker invokes_;
    Lifecycle lifecycle_;
    SceneManager scenes_;
    std::vector<std::unique_ptr<EngineModule>> modules_;
    // module's answers, forgotten whenever a module comes or goes.
    mutable TypeMemo moduleLookups_;
    unsigned long long physicsSteps_ = 0;
    bool quitRequested_ = false;
};

} // namespace engine
