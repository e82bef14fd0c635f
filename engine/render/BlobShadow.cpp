/*
 * Fakes a shadow by laying a soft dark quad on the ground below the object, used when the renderer
 * draws but has no shadow map. LateUpdate casts a ray down each frame, builds the quad through
 * make the first time it is needed, then places, turns and fades it. If no ground is in reach, or
 * a shadow map is in use, the quad is hidden and kept for later.
 */
#include "engine/render/BlobShadow.h"

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace engine {

namespace {
constexpr float kDarkness = 0.85f;
// Lifted off the ground so it never fights the road for depth.
constexpr float kLift = 0.04f;
} // namespace

void BlobShadow::make() {
    auto material = std::make_shared<Material>(Material::Shader::Unlit, Color{0.0f, 0.0f, 0.0f, kDarkness});
    material->setBlend(Material::Blend::Alpha);
    material->setMainTexture(ProceduralTextures::softDot());
    // The unit plane's texture coordinates run from -0.5 to 0.5; the dot fills it.
    material->setTextureOffset({0.5f, 0.5f});
    // Taken before the shared pointer is moved into the renderer below. LateUpdate uses it only
    // after making sure the patch exists.
    material_ = material.get();
    MeshBuilder mesh;
    mesh.plane({}, {1.0f, 1.0f});
    Entity& patch = entity().createChild("BlobShadow");
    auto& drawn = patch.addComponent<MeshRenderer>(mesh.build(), std::move(material));
    drawn.castShadows = false;
    drawn.receiveShadows = false;
    patch_ = &patch;
}

void BlobShadow::LateUpdate() {
    const Renderer* renderer = Engine::current().module<Renderer>();
    const bool wanted =
        renderer != nullptr && renderer->backend().draws() && renderer->backend().shadowMapSize() == 0;
    if (!wanted) {
        if (Entity* p = patch_.get()) {
            p->setActive(false);
        }
        return;
    }
    const Transform& t = transform();
    const RigidBody* own = entity().getComponentInParent<RigidBody>();
    const RaycastHit* ground = nullptr;
    const std::vector<RaycastHit> hits = Physics::raycastAll(
        t.position(), Vector3::down(), reach, Physics::kDefaultRaycastLayers, TriggerHits::Ignore);
    // Takes the first hit that is not on the object's own rigid body, or the ray would stop at its
    // own colliders. This relies on the hits being ordered nearest first. The chosen pointer
    // refers into hits, which must stay alive until the end.
    for (const RaycastHit& h : hits) {
        if (own == nullptr || h.rigidBody != own) {
            ground = &h;
            break;
        }
    }
    if (!patch_) {
        make();
    }
    Entity& patch = *patch_;
    patch.setActive(ground != nullptr);
    if (ground == nullptr) {
        return;
    }
    // Lie on the ground, turned with the object about the ground's normal.
    const Vector3 forward = Vector3::projectOnPlane(t.forward(), ground->normal);
    // When the object points almost straight along the normal, its flattened forward has no usable
    // direction, so the patch is just tilted to the slope.
    const Quaternion lie = forward.sqrMagnitude() > 1e-6f
                               ? Quaternion::lookRotation(forward, ground->normal)
                               : Quaternion::fromToRotation(Vector3::up(), ground->normal);
    patch.transform().setPositionAndRotation(ground->point + ground->normal * kLift, lie);
    patch.transform().setLocalScale({size.x, 1.0f, size.y});
    // Fades linearly with height: with a reach of 6, ground 3 away gives an alpha of 0.85 * 0.5 =
    // 0.425, and ground at full reach gives 0.
    material_->setColor({0.0f, 0.0f, 0.0f, kDarkness * (1.0f - ground->distance / reach)});
}

} // namespace engine
