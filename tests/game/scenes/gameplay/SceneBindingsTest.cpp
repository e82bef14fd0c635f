#include "engine/camera/CameraBrain.h"
#include "engine/camera/NoisePreset.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Entity.h"
#include "engine/core/FindObject.h"
#include "engine/core/Layers.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"
#include "game/hazards/EnemyRadar.h"
#include "game/level/GameLayers.h"
#include "game/level/GameManagerScript.h"
#include "game/level/HeliCopterMovement.h"
#include "game/level/TrackIntro.h"
#include "game/level/helcopterlanding.h"
#include "game/scenes/patches/HazardPatches.h"
#include "game/scenes/patches/PatchInfo.h"
#include "game/ui/RadarView.h"
#include "game/vehicle/CameraShake.h"
#include "game/vehicle/HealthScript.h"
#include "support/GameplayFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;
using game::GameManagerScript;

constexpr int kArcade = 1;
constexpr int kRacing = 2;

class SceneBindingsTest : public testing_support::GameplayFixture {
protected:
    GameManagerScript& level() { return *GameManagerScript::Instance(); }
    engine::Entity& car() { return *GameManagerScript::Vehicle; }

    // The autopilot has launched the car off the slingshot (the roof sensor is on) and it is being driven.
    void driveLevel(int mode, int number) {
        play(mode, number);
        ASSERT_TRUE(runUntil(
            [this] {
                const auto* health = car().getComponent<game::HealthScript>();
                const engine::Entity* roof = car().findChild("CheckCarDestroy");
                return level().gameStart && health && health->isActiveAndEnabled() && roof &&
                       roof->activeInHierarchy();
            },
            30.0))
            << "the car was never driven";
    }

    engine::VirtualCamera& chase() { return *level().CarVirtualCamera; }
};

struct ScreenBox {
    float x0, y0, x1, y1;
};

ScreenBox onScreen(const engine::UiRect& r) {
    const auto c = r.screenCorners();
    return {c[0].x, c[0].y, c[2].x, c[2].y};
}

bool overlap(const ScreenBox& a, const ScreenBox& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// The layers the roof sensor and the radar look up by name exist in a level, and the road is on "Env".
TEST_F(SceneBindingsTest, TheGameplaySceneNamesItsLayersAndPutsTheRoadOnEnv) {
    play(kArcade, 5, false);
    const struct {
        const char* name;
        int layer;
    } table[] = {{"Env", game::GameLayers::kEnv},
                 {"trailerlayer", game::GameLayers::kTrailer},
                 {"Radar", game::GameLayers::kRadar},
                 {"Invisible", game::GameLayers::kInvisible}};
    for (const auto& row : table) {
        EXPECT_EQ(engine::Layers::nameToLayer(row.name), row.layer) << row.name;
    }
    engine::Entity* road = engine::Entity::find("Road");
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->layer(), engine::Layers::nameToLayer("Env"));
}

// A car that comes down on its roof: the roof sensor meets the road and the car is wrecked.
TEST_F(SceneBindingsTest, TheRoofTouchingTheRoadWrecksTheCar) {
    driveLevel(kArcade, 5);
    const auto* health = car().getComponent<game::HealthScript>();
    const Vector3 at = car().transform().position();
    auto* body = car().getComponent<engine::RigidBody>();
    body->setVelocity(Vector3::zero());
    body->setAngularVelocity(Vector3::zero());
    car().transform().setPositionAndRotation(at + Vector3{0.0f, 2.5f, 0.0f},
                                             engine::Quaternion::euler(0.0f, 0.0f, 180.0f));
    ASSERT_TRUE(runUntil([this] { return logContains("Here"); }, 3.0))
        << "the roof sensor never met the road";
    EXPECT_TRUE(health->destroyedObjects->activeInHierarchy());
}

// In a race the radar shows both cars from above in a window of its own that covers no control; the
// driving view never draws the markers; other modes have no radar.
TEST_F(SceneBindingsTest, TheRaceRadarShowsBothCarsClearOfEveryControl) {
    driveLevel(kRacing, 3);
    auto* view = engine::findObjectOfType<game::RadarView>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(runUntil([view] { return view->shown(); }, 2.0)) << "the radar never came on in the race";
    EXPECT_TRUE(view->radarCamera->isActiveAndEnabled());
    EXPECT_TRUE(view->frame->activeInHierarchy());
    EXPECT_EQ(engine::Camera::main()->cullingMask & (1u << game::GameLayers::kRadar), 0u);
    EXPECT_NE(view->radarCamera->cullingMask & (1u << game::GameLayers::kRadar), 0u);

    const ScreenBox radar = onScreen(*view->window);
    EXPECT_GT(radar.x1 - radar.x0, 100.0f);
    int controls = 0;
    for (engine::Button* b : engine::findObjectsOfType<engine::Button>()) {
        if (auto* r = b->entity().getComponent<engine::UiRect>(); r && b->entity().activeInHierarchy()) {
            ++controls;
            EXPECT_FALSE(overlap(radar, onScreen(*r))) << b->entity().name() << " is under the radar";
        }
    }
    EXPECT_GE(controls, 5) << "the driving controls are on screen";
    // The camera fills the window exactly.
    const engine::Rect px = view->radarCamera->pixelRect();
    EXPECT_NEAR(px.x, radar.x0, 1.0f);
    EXPECT_NEAR(px.y, radar.y0, 1.0f);

    // Each car carries a marker, and the far rival shows either on the radar or at its rim, never both.
    const int shown = game::GameLayers::kRadar;
    const int hidden = game::GameLayers::kInvisible;
    for (const auto& radarRef : {view->playerRadar, view->rivalRadar}) {
        const game::EnemyRadar& r = *radarRef;
        ASSERT_NE(r.marker(0), nullptr);
        const int a = r.marker(0)->layer();
        const int b = r.borderMarker(0)->layer();
        EXPECT_TRUE((a == shown && b == hidden) || (a == hidden && b == shown));
    }
    EXPECT_EQ(view->playerRadar->marker(0)->layer(), shown) << "the player sits at the radar's centre";
    EXPECT_EQ(view->rivalRadar->trackedObjects.front().get(), level().enemyCar.get());

    // A car halfway through a flip still shows a flat dot from above.
    engine::Entity& rival = *level().enemyCar;
    rival.transform().setRotation(engine::Quaternion::euler(90.0f, 0.0f, 0.0f));
    step();
    for (engine::Entity* m : {view->rivalRadar->marker(0), view->rivalRadar->borderMarker(0)}) {
        EXPECT_GT(m->child(0)->transform().up().y, 0.99f);
    }
}

TEST_F(SceneBindingsTest, OnlyARaceHasTheRadar) {
    play(kArcade, 3, false);
    EXPECT_EQ(engine::findObjectOfType<game::RadarView>(true), nullptr);
}

// What shakes the view: a shown blast or wreck while the level is driven, and a landing after a long
// enough jump; nothing before the start.
TEST_F(SceneBindingsTest, BlastsWrecksAndLandingsShakeTheLiveView) {
    play(kArcade, 5, false);
    engine::Entity& early = scene().createObject("EarlyBlast");
    early.setActive(false);
    early.addComponent<game::ShakeOnShow>();
    early.setActive(true);
    EXPECT_FLOAT_EQ(chase().noise().amplitudeGain(), 0.0f) << "nothing shakes before the start";

    driveLevel(kArcade, 5);
    engine::Entity& blast = scene().createObject("Blast");
    blast.setActive(false);
    blast.addComponent<game::ShakeOnShow>();
    blast.setActive(true);
    EXPECT_FLOAT_EQ(chase().noise().amplitudeGain(), 0.5f);
    EXPECT_EQ(chase().noise().profile(), engine::noisePreset(engine::NoisePreset::Extreme));
    step(static_cast<int>(game::CameraShake::secondsFor(game::CameraShake::Cause::Blast) * 60.0f) + 5);
    EXPECT_FLOAT_EQ(chase().noise().amplitudeGain(), 0.0f) << "the shake ends";

    // A drop from high up: a jump's worth of air, then the landing.
    auto* body = car().getComponent<engine::RigidBody>();
    body->setVelocity(Vector3::zero());
    car().transform().setPosition(car().transform().position() + Vector3{0.0f, 9.0f, 0.0f});
    ASSERT_TRUE(runUntil([this] { return chase().noise().amplitudeGain() > 0.0f; }, 3.0))
        << "the landing did not shake the view";
    EXPECT_EQ(chase().noise().profile(), engine::noisePreset(engine::NoisePreset::Mild));
    step(30);

    car().getComponent<game::HealthScript>()->Damage(300.0f);
    EXPECT_FLOAT_EQ(chase().noise().amplitudeGain(), 0.5f) << "the wreck shakes the view";
    EXPECT_EQ(chase().noise().profile(), engine::noisePreset(engine::NoisePreset::Strong));
}

TEST_F(SceneBindingsTest, TheBombsBlastIsBoundToTheShake) {
    auto patch = game::HazardPatches::bomb().prefab();
    engine::Entity* blast = patch->findDescendant("Explosion");
    ASSERT_NE(blast, nullptr);
    EXPECT_NE(blast->getComponent<game::ShakeOnShow>(), nullptr);
}

// The first start of all plays the track's intro over a hidden HUD; just before it ends it sends the
// helicopter in, and then the drop-in runs as always.
TEST_F(SceneBindingsTest, TheFirstStartPlaysTheIntroThenSendsTheHelicopter) {
    play(kArcade, 0, false);
    auto* intro = engine::findObjectOfType<game::TrackIntro>(true);
    ASSERT_NE(intro, nullptr);
    step();
    EXPECT_TRUE(intro->entity().activeInHierarchy());
    auto* brain = engine::Camera::main()->entity().getComponent<engine::CameraBrain>();
    auto* shot = intro->entity().findChild("Camera")->getComponent<engine::VirtualCamera>();
    EXPECT_EQ(brain->liveCamera(), shot);
    auto* hud = level().Canvas->getComponent<engine::CanvasGroup>();
    ASSERT_NE(hud, nullptr);
    EXPECT_FLOAT_EQ(hud->alpha, 0.0f);
    EXPECT_FALSE(hud->blocksRaycasts);

    ASSERT_TRUE(
        runUntil([this] { return logContains("setHelicopterPosition"); }, game::TrackIntro::kSeconds));
    auto* move = level().HeliCopter->getComponent<game::HeliCopterMovement>();
    EXPECT_TRUE(move->MoveForward);
    EXPECT_TRUE(move->isActiveAndEnabled());
    const Vector3 marker = intro->landing->transform().position();
    EXPECT_NEAR(level().HeliCopter->transform().position().z, marker.z - intro->landing->offset, 0.5f);

    ASSERT_TRUE(runUntil([intro] { return !intro->entity().activeInHierarchy(); }, 1.0));
    EXPECT_FLOAT_EQ(hud->alpha, 1.0f);
    EXPECT_TRUE(hud->blocksRaycasts);
    EXPECT_TRUE(runUntil([this] { return logContains("DropCar"); }, 10.0));
}

TEST_F(SceneBindingsTest, ALaterStartSkipsTheIntro) {
    prefs().setInt("TutorialCutscene", 1);
    play(kArcade, 0, false);
    step(30);
    auto* intro = engine::findObjectOfType<game::TrackIntro>(true);
    ASSERT_NE(intro, nullptr);
    EXPECT_FALSE(intro->entity().activeInHierarchy());
    EXPECT_FALSE(logContains("setHelicopterPosition"));
    EXPECT_TRUE(level().HeliCopter->getComponent<game::HeliCopterMovement>()->MoveForward);
}

} // namespace
