#include "engine/core/Engine.h"

#include "engine/anim/AnimatorSystem.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/Assert.h"
#include "engine/core/ClassState.h"
#include "engine/core/Component.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
Engine* gCurrent = nullptr;
}

Engine::Engine()
    : routines_(time_), invokes_(time_), lifecycle_(time_, routines_, invokes_), scenes_(lifecycle_) {
    ENGINE_ASSERT(gCurrent == nullptr, "one engine runs at a time");
    gCurrent = this;
    ClassState::resetAll();
    // Logic-only subsystems every engine has; back ends (input, audio, window, renderer) are the app's.
    addModule<PhysicsWorld>();
    addModule<TweenManager>();
    addModule<AnimatorSystem>();
    addModule<CameraSystem>();
    scenes_.onUnloading = [this](Scene& s) { forEachModule([&](EngineModule& m) { m.sceneUnloading(s); }); };
    scenes_.onLoaded = [this](Scene& s) { forEachModule([&](EngineModule& m) { m.sceneLoaded(s); }); };
}

Engine::~Engine() {
    scenes_.unloadAll();
    routines_.stopAll();
    invokes_.clear();
    while (!modules_.empty()) {
        moduleLookups_.clear();
        modules_.pop_back();
    }
    gCurrent = nullptr;
}

void Engine::forEachModule(const std::function<void(EngineModule&)>& hook) {
    // By index over the modules present now: a hook may add a module, which joins from the next pass.
    const std::size_t n = modules_.size();
    for (std::size_t i = 0; i < n; ++i) {
        hook(*modules_[i]);
    }
}

Engine& Engine::current() {
    ENGINE_ASSERT(gCurrent != nullptr, "no engine is running");
    return *gCurrent;
}

bool Engine::exists() {
    return gCurrent != nullptr;
}

// One frame, in this order:
//  1. Modules poll input (window events, touches, keys, or a script).
//  2. The clock advances: scaled delta = min(real, 1/3 s) × time scale; the fixed-step backlog grows.
//  3. Start for components enabled since the last pass, then each due fixed step: FixedUpdate, the
//     modules' fixed step (physics and its contact events), then routines waiting for the fixed step.
//     At time scale 0 no fixed step runs.
//  4. Start again (for what the fixed steps enabled), Update, routines due this frame, delayed calls,
//     the modules' after-update pass (tweens), LateUpdate, the modules' after-late pass (cameras).
//  5. Modules render the frame and mix audio.
//  6. End of frame: routines waiting for it, due destroys, background loads, then a requested scene
//     switch.
void Engine::frame(double realSeconds) {
    forEachModule([&](EngineModule& m) { m.pollInput(); });

    const int steps = time_.beginFrame(realSeconds);

    lifecycle_.runPendingStarts();
    for (int i = 0; i < steps; ++i) {
        fixedStep();
    }

    lifecycle_.runPendingStarts();
    lifecycle_.forEachLive(Lifecycle::kEmptyUpdate, [](Component& c) { c.Update(); });
    routines_.resumeFrame();
    invokes_.runDue();
    forEachModule([&](EngineModule& m) { m.afterUpdate(time_.deltaTime(), time_.unscaledDeltaTime()); });
    lifecycle_.forEachLive(Lifecycle::kEmptyLateUpdate, [](Component& c) { c.LateUpdate(); });
    forEachModule([&](EngineModule& m) { m.afterLateUpdate(); });

    forEachModule([&](EngineModule& m) { m.render(); });

    routines_.resumeEndOfFrame();
    lifecycle_.processDestroys();
    scenes_.updateAsync();
    scenes_.applyPending();
}

void Engine::fixedStep() {
    time_.beginFixedStep();
    lifecycle_.forEachLive(Lifecycle::kEmptyFixedUpdate, [](Component& c) { c.FixedUpdate(); });
    forEachModule([&](EngineModule& m) { m.fixedStep(time_.fixedDeltaTime()); });
    ++physicsSteps_;
    routines_.resumeFixedStep();
    time_.endFixedStep();
}

void Engine::runFrames(long long n) {
    for (long long i = 0; i < n && !quitRequested_; ++i) {
        frame();
    }
}

void Engine::applicationPause(bool paused) {
    lifecycle_.forEachLive(0, [paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::applicationQuit() {
    lifecycle_.forEachLive(0, [](Component& c) { c.OnApplicationQuit(); });
}

} // namespace engine
