/*
 * Pins down the order of the phases within one frame by having a module and a component write to a
 * shared journal as they are called. The module marks the engine-wide phases, while the component
 * marks its own moments and starts routines, a delayed call, a destruction and a scene load from
 * Start. One recorded frame then shows where each kind of deferred work lands, and a second shows
 * what is left after the scene switch.
 */
#include "engine/routine/Wait.h"
#include "support/EngineFixture.h"
#include "support/Recorder.h"

#include <gmock/gmock.h>

using engine::Routine;
using testing::ElementsAre;
using testing_support::journal;

namespace {

class PhaseModule : public engine::EngineModule {
public:
    void pollInput() override { journal().push_back("input"); }
    void fixedStep(float) override { journal().push_back("physics"); }
    void afterUpdate(float, float) override { journal().push_back("tweens"); }
    void afterLateUpdate() override { journal().push_back("cameras"); }
    void render() override { journal().push_back("render"); }
};

class PhaseComponent : public engine::Component {
public:
    void Start() override {
        journal().push_back("Start");
        startRoutine(fixed());
        startRoutine(frame());
        startRoutine(end());
        invoke("call", 0.0f, [] { journal().push_back("invoke"); });
        // Destruction and scene loading are both put off to the end of the frame, so neither cuts
        // short the phases still to come.
        engine::destroy(&victim());
        engine::Engine::current().scenes().loadScene(0);
    }
    void FixedUpdate() override { journal().push_back("FixedUpdate"); }
    void Update() override { journal().push_back("Update"); }
    void LateUpdate() override { journal().push_back("LateUpdate"); }
    // The component dies with its scene, so this entry marks the moment of the switch.
    void OnDestroy() override { journal().push_back("scene switch"); }

private:
    engine::Entity& victim() { return *engine::Entity::find("Victim"); }
    Routine fixed() {
        co_await engine::WaitForFixedUpdate();
        journal().push_back("routine:fixed");
    }
    Routine frame() {
        // The scene switch removes this component before the next frame arrives, which is why the
        // expected journal has no "routine:frame".
        co_await engine::nextFrame();
        journal().push_back("routine:frame");
    }
    Routine end() {
        co_await engine::WaitForEndOfFrame();
        journal().push_back("routine:end");
    }
};

class VictimProbe : public engine::Component {
public:
    void OnDestroy() override { journal().push_back("destroy"); }
};

class FrameOrderTest : public testing_support::EngineFixture {};

TEST_F(FrameOrderTest, OneFrameRunsItsPhasesInOrder) {
    eng().addModule<PhaseModule>();
    step(); // the first 1/60-s frame runs no fixed step; the next one does
    // Created after the warm-up frame so that Start falls inside the recorded one.
    scene().createObject("Victim").addComponent<VictimProbe>();
    scene().createObject("P").addComponent<PhaseComponent>();
    journal().clear();
    step();
    EXPECT_THAT(journal(), ElementsAre("input", "Start", "FixedUpdate", "physics", "routine:fixed", "Update",
                                       "invoke", "tweens", "LateUpdate", "cameras", "render", "routine:end",
                                       "destroy", "scene switch"));
    journal().clear();
    step();
    // The module belongs to the engine and not to the scene, so its phases go on after the switch.
    EXPECT_THAT(journal(), ElementsAre("input", "physics", "tweens", "cameras", "render"))
        << "the new scene has no components";
}

} // namespace
