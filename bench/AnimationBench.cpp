/*
 * Times whole Engine::frame() calls on two crowded scenes, one full of animated drivers and one
 * full of follow cameras. Each benchmark mutes the log, loads an empty scene through index 0,
 * fills it by hand and then loops over frames, so construction stays outside the measured time.
 * The driver scene relies on names matching across three places: clip paths, rig bone names and
 * the child entities made for each driver. The camera scene moves its target before every frame.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/NoisePreset.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/util/Log.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using Property = engine::AnimationClip::TransformProperty;

/// Holds a foot on a pedal every IK pass, like the drivers do.
class PedalFoot : public engine::Component {
public:
    // Needs an Animator on the same entity, as the pointer is used unchecked. The offset is added
    // to the world position without rotation, so the goal ignores which way the entity faces.
    void OnAnimatorIK(int) override {
        auto* a = entity().getComponent<engine::Animator>();
        a->setIkPosition(engine::IkGoal::LeftFoot, transform().position() + engine::Vector3{0, 0.6f, 0.35f});
        a->setIkPositionWeight(engine::IkGoal::LeftFoot, 1.0f);
    }
};

std::shared_ptr<engine::AnimatorController> driverController() {
    auto idle = std::make_shared<engine::AnimationClip>("Idle", 2.0f, true);
    idle->animate("Hips", Property::LocalPosition,
                  {{0.0f, {0, 1, 0}}, {1.0f, {0, 1.02f, 0}}, {2.0f, {0, 1, 0}}})
        .animate("Hips/Head", Property::LocalEulerAngles, {{0.0f, {0, -5, 0}}, {2.0f, {0, 5, 0}}})
        .animate("Hips/Thigh", Property::LocalEulerAngles, {{0.0f, {-80, 0, 0}}, {2.0f, {-85, 0, 0}}});
    auto fly = std::make_shared<engine::AnimationClip>("Fly", 1.0f, true);
    fly->animate("Hips", Property::LocalPosition, {{0.0f, {0, 1.2f, 0}}});
    auto c = std::make_shared<engine::AnimatorController>();
    c->addBool("fly");
    auto& base = c->baseLayer();
    // PedalFoot does its work in the IK callback, so the layer holding both states has its IK pass
    // on.
    base.setIkPass(true);
    base.addState("Idle", idle);
    base.addState("Fly", fly);
    // The two transitions test the same flag in opposite senses, so the flag alone decides which
    // state a driver settles in.
    base.addTransition("Idle", "Fly").when("fly", engine::AnimatorConditionMode::If).setDuration(0.25f);
    base.addTransition("Fly", "Idle").when("fly", engine::AnimatorConditionMode::IfNot).setDuration(0.25f);
    return c;
}

void BM_HundredDriversPerFrame(benchmark::State& state) {
    engine::Log::setEcho(false);
    engine::Engine eng;
    eng.scenes().registerScene(0, "Bench", [](engine::Scene&) {});
    eng.scenes().loadNow(0);
    const auto controller = driverController();
    auto rig = std::make_shared<engine::HumanoidRig>();
    // One rig and one controller serve all hundred drivers; only the flag set below differs
    // between them.
    rig->setBone(engine::HumanBone::LeftUpperLeg, "Thigh")
        .setBone(engine::HumanBone::LeftLowerLeg, "Shin")
        .setBone(engine::HumanBone::LeftFoot, "Foot")
        .setBone(engine::HumanBone::Head, "Head");
    for (int i = 0; i < 100; ++i) {
        engine::Entity& root = eng.scenes().activeScene()->createObject("Driver" + std::to_string(i));
        engine::Entity& hips = root.createChild("Hips");
        hips.createChild("Head").transform().setLocalPosition({0, 0.7f, 0});
        // The leg is about 0.9 long. From hips at height 1.0 the pedal goal lies about 0.53 away,
        // and from 1.2 in Fly about 0.69, so it stays within reach.
        engine::Entity& shin = hips.createChild("Thigh").createChild("Shin");
        shin.transform().setLocalPosition({0, -0.45f, 0.02f});
        shin.createChild("Foot").transform().setLocalPosition({0, -0.45f, 0});
        auto& a = root.addComponent<engine::Animator>();
        a.setController(controller);
        a.setRig(rig);
        a.setLookAtWeight(0.35f);
        root.addComponent<PedalFoot>();
        // Even indices fly and odd ones idle, fifty each. The flag is not touched again, so later
        // frames measure settled states.
        a.setBool("fly", i % 2 == 0);
    }
    for (auto _ : state) {
        eng.frame();
    }
}
BENCHMARK(BM_HundredDriversPerFrame)->Unit(benchmark::kMicrosecond);

void BM_TwentyShakingCamerasAndABrainPerFrame(benchmark::State& state) {
    engine::Log::setEcho(false);
    engine::Engine eng;
    eng.scenes().registerScene(0, "Bench", [](engine::Scene&) {});
    eng.scenes().loadNow(0);
    engine::Scene& scene = *eng.scenes().activeScene();
    engine::Entity& car = scene.createObject("Car");
    scene.createObject("Main Camera").addComponent<engine::CameraBrain>();
    for (int i = 0; i < 20; ++i) {
        auto& cam = scene.createObject("Cam" + std::to_string(i)).addComponent<engine::VirtualCamera>();
        // Priorities 0 to 19 are distinct, so no two cameras tie.
        cam.setPriority(i);
        cam.setTargets(&car);
        cam.setFollowOffset({0, 2, -6.0f - static_cast<float>(i)});
        cam.setDamping({0.3f, 0.3f, 0.5f});
        // The modulo keeps the cast inside the preset range and repeats presets once i passes
        // their count.
        cam.noise().setProfile(
            engine::noisePreset(static_cast<engine::NoisePreset>(i % engine::kNoisePresetCount)));
    }
    float z = 0.0f;
    for (auto _ : state) {
        // A steady 0.5 per frame keeps the damped cameras chasing a target that never rests.
        z += 0.5f;
        car.transform().setPosition({0, 0, z});
        eng.frame();
    }
}
BENCHMARK(BM_TwentyShakingCamerasAndABrainPerFrame)->Unit(benchmark::kMicrosecond);

} // namespace
