/*
 * Sets up a scene for looking at cars, either a single one or the full set. `handles` and `build`
 * read the rig name through the same parser, so they agree on which names are valid. `build` lays
 * down sky, sun and floor first, then stands each car on a podium of its own, and last adds a
 * camera framed for that layout. The cars come from the player templates, and their resting height
 * from the matching design.
 */
#include "game/scenes/cars/CarLookRig.h"

#include "engine/core/Assert.h"
#include "engine/core/Entity.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/RenderSettings.h"
#include "game/scenes/cars/CarAssembly.h"
#include "game/scenes/cars/CarDesigns.h"
#include "game/scenes/cars/CarTemplates.h"
#include "game/scenes/cars/Turntable.h"

#include <charconv>
#include <optional>

namespace game {

namespace {

using engine::Color;
using engine::Vector3;

constexpr std::string_view kCarPrefix = "car:";
// Shared by the sky's horizon and the fog, so distant floor fades towards the colour behind it.
constexpr Color kHorizon = Color::fromRgba8(200, 214, 230);
constexpr float kPodiumHeight = 0.12f;

// Gives the record index only when everything after the prefix is one number in range. "car:7"
// gives 7; "car:" and "car:x" fail to parse, "car:7x" stops before the end, and "car:10" is past
// the last record.
std::optional<int> carIndex(std::string_view rig) {
    if (!rig.starts_with(kCarPrefix)) {
        return std::nullopt;
    }
    const std::string_view digits = rig.substr(kCarPrefix.size());
    int index = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (error != std::errc() || end != digits.data() + digits.size() || index < 0 ||
        index >= CarDesigns::kCount) {
        return std::nullopt;
    }
    return index;
}

void stage(engine::Scene& scene) {
    engine::RenderSettings& settings = engine::RenderSettings::current();
    auto sky = std::make_shared<engine::Material>(engine::Material::Shader::Sky);
    sky->setColor("_HorizonColor", kHorizon);
    settings.skybox = sky;
    settings.fog = true;
    settings.fogColor = kHorizon;
    settings.fogStartDistance = 80.0f;
    settings.fogEndDistance = 400.0f;

    engine::Entity& sun = scene.createObject("Sun");
    sun.transform().setRotation(engine::Quaternion::euler(48.0f, 140.0f, 0.0f));
    sun.addComponent<engine::Light>();

    auto floor =
        std::make_shared<engine::Material>(engine::Material::Shader::Lit, Color::fromRgba8(112, 118, 130));
    floor->setMainTexture(engine::ProceduralTextures::concrete());
    floor->setTextureScale({0.25f, 0.25f});
    scene.createObject("Floor").addComponent<engine::MeshRenderer>(
        engine::MeshBuilder().plane({}, {400.0f, 400.0f}).build(), floor, true);
}

// A car held still on a disc that turns it; its body is kinematic so it rests at its ride height.
void showCar(engine::Scene& scene, int index, Vector3 at) {
    auto podiumPaint =
        std::make_shared<engine::Material>(engine::Material::Shader::Lit, Color::fromRgba8(60, 62, 70));
    podiumPaint->setFloat("_Glossiness", 0.7f);
    engine::Entity& podium = scene.createObject("Podium" + std::to_string(index));
    podium.transform().setPosition(at);
    // The cylinder is centred at half its height, so its base sits level with `at` and its top
    // 0.12 above.
    podium.addComponent<engine::MeshRenderer>(
        engine::MeshBuilder().cylinder({0.0f, kPodiumHeight * 0.5f, 0.0f}, 3.0f, kPodiumHeight, 48).build(),
        podiumPaint, true);

    engine::Entity* car = engine::instantiate(CarTemplates::build(index));
    car->getComponent<engine::RigidBody>()->setIsKinematic(true);
    const float ride = CarAssembly::rideHeight(CarDesigns::get(index));
    // The car's origin lies above its wheels' contact points, so the ride height goes on top of
    // the podium's. A ride height of 0.6 would put the origin 0.72 above `at`.
    car->transform().setPositionAndRotation(at + Vector3{0.0f, kPodiumHeight + ride, 0.0f},
                                            engine::Quaternion::euler(0.0f, 15.0f, 0.0f));
    car->addComponent<Turntable>();
}

void camera(engine::Scene& scene, Vector3 eye, Vector3 target, float fov) {
    engine::Entity& go = scene.createObject("Main Camera");
    go.setTag("MainCamera");
    go.transform().setPositionAndRotation(eye, engine::Quaternion::lookRotation(target - eye));
    auto& cam = go.addComponent<engine::Camera>();
    cam.fieldOfView = fov;
    // Beyond the fog's end at 400, so geometry is fully fogged before the far plane cuts it.
    cam.farClipPlane = 600.0f;
}

} // namespace

bool CarLookRig::handles(std::string_view rig) {
    return rig == "garage" || carIndex(rig).has_value();
}

void CarLookRig::build(std::string_view rig, engine::Scene& scene) {
    ENGINE_ASSERT(handles(rig), "not a car rig");
    stage(scene);
    // Tests whether an index is present, not its value, so "car:0" still shows a car.
    if (const auto index = carIndex(rig)) {
        showCar(scene, *index, Vector3::zero());
        camera(scene, {5.2f, 2.4f, 6.2f}, {0.0f, 0.8f, 0.0f}, 42.0f);
        return;
    }
    // Two rows of five, the cheaper cars in front, reading from the left as the camera looks down -z.
    constexpr float kSpacing = 6.5f;
    for (int i = 0; i < CarDesigns::kCount; ++i) {
        // Car 7 gets row 1 and column 2, which puts it at x 0, z -9, straight behind car 2. Column
        // 2 is the middle of five, which centres each row on x 0.
        const int row = i / 5;
        const int col = i % 5;
        showCar(scene, i,
                {(2.0f - static_cast<float>(col)) * kSpacing, 0.0f, -static_cast<float>(row) * 9.0f});
    }
    camera(scene, {0.0f, 11.0f, 24.0f}, {0.0f, 0.5f, -4.5f}, 50.0f);
}

} // namespace game
