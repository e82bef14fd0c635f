/*
 * Builds two ready-tuned particle emitters and returns references to them. dustTrail() hangs its
 * emitter on a car so that it follows along, while sparkBurst() makes a separate scene object that
 * stays silent until its caller emits. The scene objects hold the components, so a returned
 * reference must not outlive its object.
 */
#include "engine/render/RigEffects.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProceduralTextures.h"

#include <memory>

namespace engine::rigfx {

ParticleSystem& dustTrail(Entity& car, const Vector3& localPosition, float shapeRadius) {
    Entity& go = car.createChild("Dust");
    go.transform().setLocalPosition(localPosition);
    go.transform().setLocalRotation(Quaternion::euler(-20.0f, 180.0f, 0.0f));
    auto& ps = go.addComponent<ParticleSystem>();
    // In world space, puffs already emitted stay behind on the road instead of moving with the
    // car.
    ps.simulationSpace = ParticleSystem::Space::World;
    ps.startLifetime = {1.0f, 1.8f};
    ps.startSpeed = {1.0f, 3.0f};
    ps.startSize = {0.7f, 1.2f};
    ps.startColor = Color::fromRgba8(200, 182, 150, 210);
    ps.shapeAngle = 35.0f;
    ps.shapeRadius = shapeRadius;
    ps.drag = 0.8f;
    ps.gravityModifier = -0.05f;
    ps.sizeOverLifetime = Curve::linear(1.0f, 3.5f);
    // Alpha falls from 1 to 0 over the lifetime while size grows 3.5 times, so puffs thin out as
    // they spread and do not vanish suddenly.
    ps.colorOverLifetime.setKeys({{Color::white(), 0.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    return ps;
}

ParticleSystem& sparkBurst(Scene& scene) {
    Entity& go = scene.createObject("TakeOffBurst");
    auto& ps = go.addComponent<ParticleSystem>();
    // Both this and the zero rate are needed: the first stops it starting by itself, the second
    // stops a steady stream once it plays.
    ps.playOnAwake = false;
    ps.rateOverTime = 0.0f;
    ps.simulationSpace = ParticleSystem::Space::World;
    ps.shape = ParticleSystem::Shape::Sphere;
    ps.shapeRadius = 1.5f;
    ps.startLifetime = {0.8f, 1.6f};
    ps.startSpeed = {3.0f, 9.0f};
    ps.startSize = {0.15f, 0.35f};
    ps.startColor = Color::fromRgba8(255, 210, 90);
    ps.gravityModifier = 0.6f;
    // Each call makes its own material, but the dot texture is shared.
    auto glow = std::make_shared<Material>(Material::Shader::Particle);
    glow->setMainTexture(ProceduralTextures::softDot());
    glow->setBlend(Material::Blend::Additive);
    glow->setDoubleSided(true);
    ps.material = glow;
    return ps;
}

} // namespace engine::rigfx
