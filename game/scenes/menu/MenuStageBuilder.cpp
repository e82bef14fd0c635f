#include "game/scenes/menu/MenuStageBuilder.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Entity.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/math/Math.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/vehicle/VehicleController.h"
#include "game/data/GameEconomy.h"
#include "game/menu/M_MenuController.h"
#include "game/scenes/cars/CarAssembly.h"
#include "game/scenes/cars/CarDesigns.h"
#include "game/scenes/cars/CarTemplates.h"
#include "game/scenes/cars/Turntable.h"
#include "game/vehicle/CameraController.h"
#include "game/vehicle/InputManager.h"
#include "game/vehicle/SoundManager.h"

#include <cmath>
#include <memory>

namespace game {

using engine::Color;
using engine::Vector3;

namespace {

// Used for both the sky's horizon and the fog, so that distant geometry fades into the sky without
// a visible edge.
constexpr Color kDusk = Color::fromRgba8(255, 170, 120);
// Height of the podium's upper step. With the lower step's 0.2 the top surface lies at 0.5, where
// the car stands.
constexpr float kDiscHeight = 0.3f;

// Makes a new material per call, so changing the gloss of one surface leaves the others alone.
std::shared_ptr<engine::Material> lit(Color c, float gloss) {
    auto m = std::make_shared<engine::Material>(engine::Material::Shader::Lit, c);
    m->setFloat("_Glossiness", gloss);
    return m;
}

void sky() {
    // These are the current global settings rather than something owned by the scene, so the
    // values written here replace whatever was set before.
    engine::RenderSettings& settings = engine::RenderSettings::current();
    auto sky = std::make_shared<engine::Material>(engine::Material::Shader::Sky);
    sky->setColor("_HorizonColor", kDusk);
    settings.skybox = sky;
    settings.fog = true;
    settings.fogColor = kDusk;
    settings.fogStartDistance = 40.0f;
    settings.fogEndDistance = 260.0f;
    settings.ambientSkyColor = Color::fromRgba8(190, 180, 220);
}

// A round stage: a wide dark floor, a two-step podium with glowing rims, and ramps behind it so the
// scene says stunts before a word is read.
void stage(engine::Entity& root) {
    root.createChild("Floor").addComponent<engine::MeshRenderer>(
        engine::MeshBuilder().cylinder({0.0f, -0.05f, 0.0f}, 60.0f, 0.1f, 64).build(),
        lit(Color::fromRgba8(46, 40, 66), 0.2f), true);
    root.createChild("Podium").addComponent<engine::MeshRenderer>(
        engine::MeshBuilder()
            .cylinder({0.0f, 0.1f, 0.0f}, 4.4f, 0.2f, 64)
            .cylinder({0.0f, 0.2f + kDiscHeight * 0.5f, 0.0f}, 3.6f, kDiscHeight, 64)
            .build(),
        lit(Color::fromRgba8(70, 72, 88), 0.8f), true);
    auto glow =
        std::make_shared<engine::Material>(engine::Material::Shader::Unlit, Color::fromRgba8(255, 196, 60));
    engine::Entity& rim = root.createChild("Rim");
    rim.addComponent<engine::MeshRenderer>(
        engine::MeshBuilder().torus({}, 4.42f, 0.06f, 0.0f, 360.0f, 96, 8).build(), glow, true);
    // The ring is made standing up; laid flat it trims the podium's lower step.
    rim.transform().setLocalPosition({0.0f, 0.2f, 0.0f});
    rim.transform().setLocalRotation(engine::Quaternion::euler(0.0f, 0.0f, 90.0f));
    engine::Entity& inner = root.createChild("InnerRim");
    inner.addComponent<engine::MeshRenderer>(
        engine::MeshBuilder().torus({}, 3.62f, 0.04f, 0.0f, 360.0f, 96, 8).build(), glow, true);
    inner.transform().setLocalPosition({0.0f, 0.2f + kDiscHeight, 0.0f});
    inner.transform().setLocalRotation(engine::Quaternion::euler(0.0f, 0.0f, 90.0f));
    engine::MeshBuilder ramp;
    ramp.setColor(Color::fromRgba8(255, 148, 24)).wedge({-7.0f, 1.5f, -12.0f}, {5.0f, 3.0f, 8.0f});
    ramp.setColor(Color::fromRgba8(46, 139, 255)).wedge({8.0f, 2.5f, -16.0f}, {6.0f, 5.0f, 10.0f});
    root.createChild("Ramps").addComponent<engine::MeshRenderer>(ramp.build(), lit(Color::white(), 0.4f),
                                                                 true);
}

// The equipped car held still on the podium, turning; its body is kinematic so it keeps its ride height.
void car(engine::Entity& root, int index) {
    engine::Entity& holder = root.createChild("StageCar");
    holder.addComponent<Turntable>().degreesPerSecond = 14.0f;
    std::unique_ptr<engine::Entity> model = CarTemplates::build(index);
    // Only the gameplay car answers to "Player"; this one is a picture of it.
    model->setTag("Untagged");
    const float ride = CarAssembly::rideHeight(CarDesigns::get(index));
    model->transform().setLocalPosition({0.0f, 0.2f + kDiscHeight + ride, 0.0f});
    model->transform().setLocalRotation(engine::Quaternion::euler(0.0f, 30.0f, 0.0f));
    engine::Entity* shown = engine::instantiate(std::move(model), &holder);
    if (auto* body = shown->getComponent<engine::RigidBody>()) {
        body->setIsKinematic(true);
    }
    // A parked car: its idle engine loop would drone under the menu music.
    if (auto* drive = shown->getComponent<engine::VehicleController>()) {
        drive->engineRunning = false;
    }
}

engine::Camera& camera(engine::Scene& scene, const char* name, Vector3 eye, Vector3 target, float fov) {
    engine::Entity& go = scene.createObject(name);
    go.transform().setPositionAndRotation(eye, engine::Quaternion::lookRotation(target - eye));
    auto& cam = go.addComponent<engine::Camera>();
    cam.fieldOfView = fov;
    cam.farClipPlane = 400.0f;
    return cam;
}

constexpr Vector3 kMenuEye{6.2f, 2.6f, 8.0f};
constexpr Vector3 kMenuTarget{0.6f, 0.9f, 0.0f};

// A drag turns the menu camera round the car and tilts it up, coasting to a stop: the camera hangs
// on a pivot at the car whose x axis points at it, so the pivot's turn about z lifts it.
void lookAround(engine::Scene& scene, engine::Entity& camera) {
    engine::Entity& pivot = scene.createObject("MenuCameraPivot");
    const Vector3 out = kMenuEye - kMenuTarget;
    const float yaw = -std::atan2(out.z, out.x) * engine::math::kRad2Deg;
    pivot.transform().setPositionAndRotation(kMenuTarget, engine::Quaternion::euler(0.0f, yaw, 0.0f));
    pivot.addComponent<CameraController>();
    camera.setParent(&pivot, true);
    scene.createObject("InputManager").addComponent<InputManager>();
}

void soundBoard(engine::Scene& scene, M_MenuController& menu) {
    engine::Entity& board = scene.createObject("SoundManager");
    auto& sounds = board.addComponent<SoundManager>();
    struct Slot {
        SoundManager::Source SoundManager::*field;
        const char* clip;
        bool loop;
    };
    for (const Slot& s : {Slot{&SoundManager::_as_mainmenuBGSound, "MenuMusic", true},
                          Slot{&SoundManager::_as_BtnTap, "ButtonTap", false},
                          Slot{&SoundManager::_as_LotsOFCoinsCollect, "LotsOfCoins", false},
                          Slot{&SoundManager::_as_SingleCoinCollect, "SingleCoin", false}}) {
        auto& audio = board.createChild(s.clip).addComponent<engine::AudioSource>();
        audio.setClip(engine::ClipLibrary::get(s.clip));
        audio.setLoop(s.loop);
        sounds.*s.field = &audio;
    }
    menu._soundManager = &sounds;
}

} // namespace

// Both limits matter: a record beyond the known designs could not be built. If record 0 is
// unlocked but not equipped and record 2 is both, the result is 2; an empty list gives 0.
int MenuStageBuilder::shownVehicle(const GameEconomy& economy) {
    for (std::size_t i = 0; i < economy.vehicles.size() && i < static_cast<std::size_t>(CarDesigns::kCount);
         ++i) {
        if (economy.vehicles[i].Unlocked() && economy.vehicles[i].Equipped()) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void MenuStageBuilder::build(engine::Scene& scene, M_MenuController& menu, const GameEconomy& economy) {
    sky();
    engine::Entity& sun = scene.createObject("DirectionalLight");
    // From above the camera's right shoulder, so the car's face is lit and its shadow falls behind it.
    sun.transform().setRotation(engine::Quaternion::lookRotation({-0.45f, -0.75f, -0.5f}));
    auto& light = sun.addComponent<engine::Light>();
    light.color = Color::fromRgba8(255, 232, 200);
    light.intensity = 1.3f;
    menu.DirectionalLight = &sun;

    engine::Entity& bg = scene.createObject("MainMenuBg");
    stage(bg);
    car(bg, shownVehicle(economy));
    menu._MainMenuBg = &bg;

    engine::Camera& view = camera(scene, "MenuBgCamera", kMenuEye, kMenuTarget, 40.0f);
    view.entity().setTag("MainCamera");
    menu._MenuBg_camera = &view;
    lookAround(scene, view.entity());

    soundBoard(scene, menu);
}

} // namespace game
