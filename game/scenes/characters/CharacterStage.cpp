#include "game/scenes/characters/CharacterStage.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/M_StaticPrefStrings.h"
#include "game/scenes/characters/DriverFigure.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace game {

using engine::Color;
using engine::Entity;
using engine::MeshBuilder;
using engine::Vector3;

namespace {

// Each driver greets the player with a sound of its own kind.
constexpr std::array<std::string_view, 5> kVoices{"Congratulation", "BurnOut", "Clapping", "TyreTap",
                                                  "Checkpoint"};

constexpr float kPodiumHeight = 0.2f;

// Places 0..5 run to the right of the front, 6..9 come round from the left; the seam between 5 and 6
// lies off screen on both sides, so the driver jumping it is never seen. The driver in front stands on
// the podium and steps down as it walks off.
Vector3 placeOnArc(int place, int count) {
    const int slot = place <= count / 2 ? place : place - count;
    const float x = static_cast<float>(slot) * CharacterStage::kSpacing;
    return {x, place == 0 ? kPodiumHeight : 0.0f, 0.08f * x * x};
}

std::shared_ptr<engine::Material> material(engine::Material::Shader shader, Color emission = {}) {
    auto m = std::make_shared<engine::Material>(shader, Color::white());
    m->setEmission(emission);
    return m;
}

Entity& mesh(Entity& parent, const char* name, const MeshBuilder& b, std::shared_ptr<engine::Material> m) {
    Entity& go = parent.createChild(name);
    go.addComponent<engine::MeshRenderer>(b.build(), std::move(m));
    return go;
}

void scenery(Entity& root) {
    const auto lit = material(engine::Material::Shader::Lit);
    MeshBuilder floor;
    floor.setColor(Color::fromHex(0x27214AFF)).cylinder({0, -0.05f, 4}, 16, 0.1f, 48);
    mesh(root, "Floor", floor, lit);

    // A gold-rimmed podium for the driver in front.
    MeshBuilder podium;
    podium.setColor(Color::fromHex(0x3A2F6BFF))
        .cylinder({0, kPodiumHeight * 0.5f, 0}, 0.95f, kPodiumHeight, 40);
    podium.setColor(Color::fromHex(0xFFC21FFF)).cylinder({0, 0.02f, 0}, 1.05f, 0.06f, 40);
    mesh(root, "Podium", podium, material(engine::Material::Shader::Lit, Color::fromHex(0x3A2A00FF)));

    // A backdrop of tall coloured panels, lit from within so the stage reads as a show.
    MeshBuilder backdrop;
    const std::array<Color, 4> panels{Color::fromHex(0x1F4F99FF), Color::fromHex(0x5A2E99FF),
                                      Color::fromHex(0x99386BFF), Color::fromHex(0x995A16FF)};
    for (int i = -7; i <= 7; ++i) {
        backdrop.setColor(panels[static_cast<std::size_t>((i + 7) % 4)])
            .box({static_cast<float>(i) * 1.6f, 3.0f, 9.0f}, {1.5f, 6.0f, 0.2f});
    }
    mesh(root, "Backdrop", backdrop, material(engine::Material::Shader::Unlit));

    Entity& sun = root.createChild("StageLight");
    sun.transform().setLocalRotation(engine::Quaternion::euler(50.0f, -25.0f, 0.0f));
    auto& light = sun.addComponent<engine::Light>();
    light.intensity = 1.15f;
    // Shadows of the animated figures cost seconds a frame on the software renderer of the test
    // machines; the lit podium and floor read well enough without them.
    light.shadows = engine::Light::Shadows::None;

    Entity& eye = root.createChild("CharacterCamera");
    eye.transform().setLocalPosition({0, 1.6f, -6.2f});
    eye.transform().setLocalRotation(engine::Quaternion::euler(7.0f, 0.0f, 0.0f));
    auto& camera = eye.addComponent<engine::Camera>();
    camera.fieldOfView = 40.0f;
    // Above the menu's own cameras, so the stage fills the screen under the overlay canvas.
    camera.depth = 2.0f;
    camera.clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera.backgroundColor = Color::fromHex(0x151233FF);
}

} // namespace

CharacterStage::Parts CharacterStage::build(engine::Scene& scene, int count) {
    Parts parts;
    Entity& root = scene.createObject("CharacterStage");
    root.transform().setLocalPosition({kOriginX, 0, 0});
    parts.root = &root;
    scenery(root);

    Entity& carousel = root.createChild("Carousel");
    const float volume = M_StaticPrefStrings::Get_SFX_Volume();
    for (int i = 0; i < count; ++i) {
        Entity& driver =
            DriverFigure::build(carousel, "Driver" + std::to_string(i), static_cast<std::size_t>(i));
        driver.transform().setLocalPosition(placeOnArc(i, count));
        // The figures face +z; turned round they look at the camera.
        driver.transform().setLocalRotation(engine::Quaternion::euler(0.0f, 180.0f, 0.0f));
        auto& voice = driver.createChild("Voice").addComponent<engine::AudioSource>();
        voice.setClip(engine::ClipLibrary::get(kVoices[static_cast<std::size_t>(i) % kVoices.size()]));
        voice.setVolume(volume);
        parts.drivers.push_back(&driver);
        parts.animators.push_back(driver.getComponent<engine::Animator>());
        parts.voices.push_back(&voice);
    }
    return parts;
}

} // namespace game
