#include "engine/render/Daylight.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

namespace engine {

namespace {
constexpr Color kHorizon = Color::fromRgba8(196, 214, 232);
}

void Daylight::build(Scene& scene) {
    RenderSettings& settings = RenderSettings::current();
    auto sky = std::make_shared<Material>(Material::Shader::Sky);
    sky->setFloat("_Rotation", 30.0f);
    sky->setColor("_HorizonColor", kHorizon);
    settings.skybox = sky;
    // Fog the colour of the horizon, so distant ground melts into the sky.
    settings.fog = true;
    settings.fogColor = kHorizon;
    settings.fogStartDistance = 60.0f;
    settings.fogEndDistance = 520.0f;

    Entity& sun = scene.createObject("Sun");
    // High and from the front left, so shadows fall back towards a chase camera.
    sun.transform().setRotation(Quaternion::euler(50.0f, 125.0f, 0.0f));
    sun.addComponent<Light>();
}

} // namespace engine
