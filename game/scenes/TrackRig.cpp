/*
 * Spawns one level's track and puts a self-driving car on it, under a camera that follows the car.
 * Order matters in build: the track has to be instantiated before the car, because the car is
 * placed from the track's start marker, and the car before the camera, which targets it. levelOf
 * and viewOf turn a rig name into the level and view that build takes; they keep no state and
 * touch no scene.
 */
#include "game/scenes/TrackRig.h"

#include "engine/core/Entity.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/RigidBodyConstraints.h"
#include "engine/render/Camera.h"
#include "engine/render/CarBuilder.h"
#include "engine/render/ChaseCamera.h"
#include "engine/render/Daylight.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/util/Log.h"
#include "engine/vehicle/DefaultCar.h"
#include "game/level/TracksAttributes.h"
#include "game/scenes/LevelDescriptions.h"
#include "game/scenes/RigDriver.h"
#include "game/scenes/TrackBuilder.h"
#include "game/scenes/patches/PatchCatalogue.h"

#include <charconv>
#include <string>

namespace game {

using engine::Entity;
using engine::Vector3;

namespace {
constexpr int kDrivingMask = 98;
constexpr std::string_view kPrefix = "track:";

// Adds visible meshes to a car that already has its wheel model children; one material is shared
// by body and wheels.
void dressCar(Entity& car) {
    const engine::CarBuilder::Style style;
    auto paint = std::make_shared<engine::Material>(engine::Material::Shader::Lit);
    // The body mesh stands on the ground at its origin; the car's origin is its centre.
    Entity& skin = car.createChild("Skin");
    skin.transform().setLocalPosition({0.0f, -engine::DefaultCar::kRideHeight, 0.0f});
    skin.addComponent<engine::MeshRenderer>(engine::CarBuilder::body(style), paint);
    const auto wheel = engine::CarBuilder::wheel(style);
    for (const auto& child : car.children()) {
        if (child->name().ends_with("Model")) {
            child->addComponent<engine::MeshRenderer>(wheel, paint);
        }
    }
}

} // namespace

Entity* TrackRig::build(engine::Scene& scene, int level, View view) {
    const auto& levels = LevelDescriptions::shared();
    // Checked before anything is added, so a refused level leaves the scene untouched.
    if (level < 0 || static_cast<std::size_t>(level) >= levels.size()) {
        engine::Log::error("TrackRig: no level " + std::to_string(level));
        return nullptr;
    }
    PatchCatalogue::registerPrefabs();
    engine::Daylight::build(scene);
    // Only level 0 is built with the intro cutscene.
    Entity* track = engine::instantiate(TrackBuilder::prefab(levels[static_cast<std::size_t>(level)],
                                                             "Level_" + std::to_string(level), level == 0));
    // The marker's world position is read, since the track root itself stands away from the
    // origin.
    const Vector3 start = track->getComponent<TracksAttributes>()->StartTransform->transform().position();
    Entity& car =
        engine::DefaultCar::build(scene, start + Vector3{0.0f, engine::DefaultCar::kRideHeight + 0.1f, 0.0f});
    car.setTag("Player");
    // As on the game's cars, every collider carries the car's tag: track triggers test the collider's.
    for (engine::Collider* part : car.getComponentsInChildren<engine::Collider>(true)) {
        part->entity().setTag("Player");
    }
    car.getComponent<engine::RigidBody>()->setConstraints(engine::RigidBodyConstraints(kDrivingMask));
    car.addComponent<RigDriver>();
    dressCar(car);

    Entity& cam = scene.createObject("Main Camera");
    cam.setTag("MainCamera");
    auto& camera = cam.addComponent<engine::Camera>();
    camera.fieldOfView = 55.0f;
    camera.farClipPlane = 900.0f;
    auto& chase = cam.addComponent<engine::ChaseCamera>();
    chase.target = &car;
    if (view == View::Side) {
        chase.offset = {-22.0f, 5.0f, -4.0f};
        chase.lookOffset = {0.0f, 1.0f, 6.0f};
    }
    // Comes after the target and offsets are set, so the snap uses the chosen view.
    chase.snap();
    return &car;
}

// Both "track:3" and "track:3:side" give 3, while "track:" and "track:3x" give -1. A minus sign is
// parsed too, so "track:-2" gives -2, which build refuses.
int TrackRig::levelOf(std::string_view rigName) {
    if (!rigName.starts_with(kPrefix)) {
        return -1;
    }
    const std::string_view rest = rigName.substr(kPrefix.size());
    int level = -1;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), level);
    // The number must end the name or be followed by a colon. Testing for the end first keeps the
    // one-character view from reading past the text.
    if (ec != std::errc() || (end != rest.data() + rest.size() && std::string_view(end, 1) != ":")) {
        return -1;
    }
    return level;
}

// Looks at the ending alone, so a name without it, even one that is no rig name, gets the chase
// view.
TrackRig::View TrackRig::viewOf(std::string_view rigName) {
    return rigName.ends_with(":side") ? View::Side : View::Chase;
}

} // namespace game
