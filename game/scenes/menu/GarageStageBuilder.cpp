#include "game/scenes/menu/GarageStageBuilder.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/camera/OrbitCamera.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/art/UiArt.h"
#include "game/data/GameEconomy.h"
#include "game/scenes/cars/CarAssembly.h"
#include "game/scenes/cars/CarDesigns.h"
#include "game/scenes/cars/Turntable.h"
#include "game/vehicle/VehicalSelectioncarSound.h"

#include <cmath>
#include <string>

namespace game {

namespace {

using engine::Color;
using engine::Vector3;

// Far from the menu's background so neither shows in the other's camera.
constexpr Vector3 kStageAt{400.0f, 0.0f, 0.0f};
constexpr float kDiscRadius = 3.2f;
constexpr float kDiscHeight = 0.18f;
constexpr int kLampCount = 8;
constexpr int kWallPanels = 16;
constexpr float kOpeningYaw = -145.0f;
constexpr float kWallRadius = 15.0f;

std::shared_ptr<engine::Material> lit(Color colour, float gloss) {
    auto m = std::make_shared<engine::Material>(engine::Material::Shader::Lit, colour);
    m->setFloat("_Glossiness", gloss);
    return m;
}

std::shared_ptr<engine::Material> glow(Color colour) {
    return std::make_shared<engine::Material>(engine::Material::Shader::Unlit, colour);
}

void mesh(engine::Entity& parent, const char* name, engine::MeshBuilder& shape,
          std::shared_ptr<engine::Material> material) {
    parent.createChild(name).addComponent<engine::MeshRenderer>(shape.build(), std::move(material), true);
}

// The room: a dark glossy floor, a curved back wall and a ring of ceiling lamps.
void room(engine::Entity& stage) {
    auto floor = lit(Color::fromRgba8(78, 84, 104), 0.8f);
    floor->setMainTexture(engine::ProceduralTextures::concrete());
    floor->setTextureScale({0.5f, 0.5f});
    engine::MeshBuilder ground;
    ground.plane({}, {80.0f, 80.0f});
    mesh(stage, "Floor", ground, floor);

    // Panels on an arc behind the turntable, each turned to face it, read as one curved wall.
    auto wallPaint = lit(Color::white(), 0.3f);
    engine::Entity& wall = stage.createChild("BackWall");
    for (int i = 0; i < kWallPanels; ++i) {
        const float deg = -150.0f + static_cast<float>(i) * (300.0f / (kWallPanels - 1));
        const float a = deg * 3.14159265f / 180.0f;
        engine::Entity& panel = wall.createChild("Panel" + std::to_string(i));
        panel.transform().setLocalPosition({std::sin(a) * kWallRadius, 0.0f, std::cos(a) * kWallRadius});
        panel.transform().setLocalRotation(engine::Quaternion::euler(0.0f, deg, 0.0f));
        engine::MeshBuilder board;
        board.setColor(Color::fromRgba8(52, 64, 100)).box({0.0f, 4.0f, 0.0f}, {4.2f, 8.0f, 0.3f});
        board.setColor(Color::fromRgba8(255, 150, 30)).box({0.0f, 0.6f, -0.2f}, {4.2f, 0.12f, 0.05f});
        panel.addComponent<engine::MeshRenderer>(board.build(), wallPaint, true);
    }

    engine::MeshBuilder lamps;
    lamps.setColor(Color::fromRgba8(255, 246, 220));
    for (int i = 0; i < kLampCount; ++i) {
        const float a = static_cast<float>(i) * 2.0f * 3.14159265f / kLampCount;
        lamps.box({std::cos(a) * 6.0f, 7.5f, std::sin(a) * 6.0f}, {1.6f, 0.08f, 0.3f});
    }
    mesh(stage, "CeilingLamps", lamps, glow(Color::white()));
}

// The turntable: a dark disc with a glowing rim, turning with the holder it sits in.
void turntable(engine::Entity& holder) {
    engine::Entity& table = holder.createChild("Turntable");
    engine::MeshBuilder disc;
    disc.setColor(Color::fromRgba8(58, 60, 70))
        .cylinder({0.0f, kDiscHeight * 0.5f, 0.0f}, kDiscRadius, kDiscHeight, 64);
    mesh(table, "Disc", disc, lit(Color::white(), 0.9f));
    // The torus stands upright as built; laid flat it rings the disc's edge.
    engine::Entity& rimGo = table.createChild("Rim");
    rimGo.transform().setLocalPosition({0.0f, kDiscHeight, 0.0f});
    rimGo.transform().setLocalRotation(engine::Quaternion::euler(0.0f, 0.0f, 90.0f));
    engine::MeshBuilder rim;
    rim.setColor(Color::fromRgba8(255, 170, 40)).torus({}, kDiscRadius, 0.05f, 0.0f, 360.0f, 64, 6);
    rimGo.addComponent<engine::MeshRenderer>(rim.build(), glow(Color::white()), true);

    // A warm pool of light on the disc, laid flat under the car.
    engine::Entity& pool = table.createChild("LightPool");
    pool.transform().setLocalPosition({0.0f, kDiscHeight + 0.01f, 0.0f});
    pool.transform().setLocalRotation(engine::Quaternion::euler(90.0f, 0.0f, 0.0f));
    auto& light = pool.addComponent<engine::SpriteRenderer>();
    light.sprite = engine::UiArt::sprite("glow");
    if (light.sprite && light.sprite->size().x > 0.0f) {
        pool.transform().setLocalScale(Vector3::one() * (kDiscRadius * 2.0f / light.sprite->size().x));
    }
    light.color = Color::fromRgba8(255, 214, 150, 110);
}

void camera(engine::Scene& scene, engine::Entity& holder, GarageStageBuilder::Parts& parts) {
    engine::Entity& go = scene.createObject(GarageStageBuilder::kCameraName);
    auto& cam = go.addComponent<engine::Camera>();
    cam.fieldOfView = 40.0f;
    cam.farClipPlane = 200.0f;
    cam.clearFlags = engine::Camera::ClearFlags::SolidColor;
    cam.backgroundColor = Color::fromRgba8(24, 28, 42);
    auto& orbit = go.addComponent<engine::OrbitCamera>();
    orbit.target = &holder;
    // Aimed a little below the car so it sits above the button row at the bottom of the screen.
    orbit.targetOffset = {0.0f, 0.1f, 0.0f};
    orbit.distance = 10.5f;
    orbit.yaw = kOpeningYaw;
    orbit.pitch = 13.0f;
    parts.camera = &go;
}

// Each car the garage shows revs its engine and lets it settle, once each time it comes on the turntable.
void engineSounds(engine::Entity& car) {
    auto& player = car.addComponent<VehicalSelectioncarSound>();
    for (const char* clip : {"EngineHigh", "EngineHighOff"}) {
        auto& source = car.createChild(std::string("Sound") + clip).addComponent<engine::AudioSource>();
        source.setClip(engine::ClipLibrary::get(clip));
        player._sounds.emplace_back(&source);
    }
}

} // namespace

engine::Entity& GarageStageBuilder::displayCar(engine::Entity& parent, int index) {
    const CarDesign& design = CarDesigns::get(index % CarDesigns::kCount);
    engine::Entity& model = parent.createChild(design.name);
    model.transform().setLocalPosition({0.0f, kDiscHeight + CarAssembly::rideHeight(design), 0.0f});
    // Only the looks and the player's own driver are taken from the assembled car; the rest of it
    // (physics, sounds) is dropped.
    const auto car = CarAssembly::build(design, "Player");
    for (const char* part : {"Body/Intact", "Wheels", "DriverSeat"}) {
        if (engine::Entity* looks = car->findChild(part)) {
            looks->setParent(&model, false);
        }
    }
    return model;
}

GarageStageBuilder::Parts GarageStageBuilder::build(engine::Scene& scene, const GameEconomy& economy) {
    Parts parts;
    engine::Entity& stage = scene.createObject("GarageStage");
    stage.transform().setPosition(kStageAt);
    room(stage);

    engine::Entity& sun = stage.createChild("GarageLight");
    sun.transform().setRotation(engine::Quaternion::euler(55.0f, -30.0f, 0.0f));
    sun.addComponent<engine::Light>();

    engine::Entity& holder = stage.createChild("CarHolder");
    for (std::size_t i = 0; i < economy.vehicles.size(); ++i) {
        engine::Entity& car = displayCar(holder, static_cast<int>(i));
        engineSounds(car);
        car.setActive(false);
    }
    turntable(holder);
    holder.addComponent<Turntable>().degreesPerSecond = 18.0f;
    parts.holder = &holder;

    engine::Entity& lock = stage.createChild("UnlockSprite");
    lock.transform().setLocalPosition({0.0f, 2.75f, 0.0f});
    // Square to the camera's opening view; the sprite shows from both sides as the camera circles.
    lock.transform().setLocalRotation(engine::Quaternion::euler(0.0f, kOpeningYaw, 0.0f));
    lock.addComponent<engine::SpriteRenderer>().sprite = engine::UiArt::sprite("lock");
    lock.setActive(false);
    parts.unlockSprite = &lock;

    camera(scene, holder, parts);
    return parts;
}

} // namespace game
