/*
 * Builds pickup entities from meshes made in code. Each builder creates its mesh and material on
 * its first call and keeps them in function-local statics, so later pickups of that kind share
 * them. The helper pickup then assembles a new trigger root with the model beneath it, and the
 * builder adds what sets its kind apart before handing ownership to the caller.
 */
#include "game/hazards/PickupModels.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Entity.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/hazards/FuelCan.h"
#include "game/hazards/coins.h"

#include <cmath>
#include <string>

namespace game {

using engine::Color;
using engine::Entity;
using engine::MeshBuilder;
using engine::Vector3;

namespace {
constexpr float kCoinRadius = 0.75f;
constexpr float kCoinThickness = 0.12f;
constexpr int kStarPoints = 5;
constexpr int kDiamondFacets = 8;
constexpr float kHealthBox = 1.6f;
// Wide enough that a car driving the centre line takes a can standing beside it.
constexpr float kFuelCanBox = 2.6f;

// A triangle facing `outward`, whichever way its corners were listed.
void facet(MeshBuilder& b, Vector3 p, Vector3 q, Vector3 r, Vector3 outward) {
    // The cross product is the normal of the corners as listed; a negative dot product means it
    // points away from outward, and swapping two corners reverses it. Corners (0,0,0), (1,0,0),
    // (0,1,0) give +z, so an outward of -z swaps them.
    if (Vector3::dot(Vector3::cross(q - p, r - p), outward) < 0.0f) {
        std::swap(q, r);
    }
    // Repeating the last corner folds the quad into a triangle.
    b.quad(p, q, r, r);
}

// Corner i of count on a level circle. The turn is a fraction of one step: with count 8, i 0 and
// turn 0.5 the angle is 22.5 degrees, midway between corners 0 and 1. Passing i equal to count
// comes round to corner 0, which closes the ring.
Vector3 ring(float radius, float y, int i, int count, float turn = 0.0f) {
    const float a = (static_cast<float>(i) + turn) * 2.0f * engine::math::kPi / static_cast<float>(count);
    return {radius * std::cos(a), y, radius * std::sin(a)};
}

// A five-pointed star in the x-y plane at depth z, facing `facing` along z.
void star(MeshBuilder& b, float outer, float z, float facing) {
    const Vector3 centre{0.0f, 0.0f, z};
    // Ten steps fan triangles out from the centre, each spanning a tip at the outer radius and a
    // notch at 0.45 of it; even steps begin at a tip.
    for (int i = 0; i < 2 * kStarPoints; ++i) {
        const float r0 = i % 2 == 0 ? outer : outer * 0.45f;
        const float r1 = i % 2 == 0 ? outer * 0.45f : outer;
        const auto at = [z](float r, int k) {
            // Corner 0 points straight up at 90 degrees and each further corner adds 36, so corner
            // 10 meets corner 0 again.
            const float a =
                engine::math::kPi * 0.5f + static_cast<float>(k) * engine::math::kPi / kStarPoints;
            return Vector3{r * std::cos(a), r * std::sin(a), z};
        };
        facet(b, centre, at(r0, i), at(r1, i + 1), {0.0f, 0.0f, facing});
    }
}

std::shared_ptr<engine::Material> shiny(Color c) {
    auto m = std::make_shared<engine::Material>(engine::Material::Shader::Lit, c);
    // Emission doesn't depend on the scene's lights, so sides turned away from them keep some
    // brightness.
    m->setEmission(c * 0.25f);
    return m;
}

// The trigger root every pickup shares, with the model under it.
std::unique_ptr<Entity> pickup(const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                               std::shared_ptr<engine::Material> material, float box) {
    auto root = Entity::create(name);
    auto& trigger = root->addComponent<engine::BoxCollider>();
    trigger.setSize({box, box, box});
    trigger.setIsTrigger(true);
    // With the mesh on a child, the model can be turned without turning the trigger box on the
    // root.
    root->createChild("Model").addComponent<engine::MeshRenderer>(std::move(mesh), std::move(material),
                                                                  false);
    return root;
}
} // namespace

std::unique_ptr<Entity> PickupModels::coin() {
    static const auto mesh = [] {
        MeshBuilder b;
        // Stood on its edge, face to the driver.
        b.setTransform(engine::Matrix4x4::rotate(engine::Quaternion::euler(90.0f, 0.0f, 0.0f)));
        b.setColor(Color::fromRgba8(255, 196, 40)).cylinder({}, kCoinRadius, kCoinThickness, 24);
        // The stars are already laid out upright in the x-y plane; under the coin's quarter turn
        // they would lie flat.
        b.setTransform(engine::Matrix4x4::identity());
        b.setColor(Color::fromRgba8(255, 240, 150));
        // Half the thickness is 0.06, so the stars lie at z 0.07 and -0.07. The extra 0.01 keeps
        // them from flickering against the coin's faces.
        const float face = kCoinThickness * 0.5f + 0.01f;
        star(b, kCoinRadius * 0.7f, face, 1.0f);
        star(b, kCoinRadius * 0.7f, -face, -1.0f);
        return b.build();
    }();
    static const auto material = shiny(Color::white());
    auto root = pickup("Coin", mesh, material, kPickupBox);
    // Coin and diamond share the coins component and are told apart by _type, 0 here and 1 for the
    // diamond.
    root->addComponent<coins>()._type = 0;
    return root;
}

std::unique_ptr<Entity> PickupModels::diamond() {
    static const auto mesh = [] {
        // Heights are measured from the girdle at y 0: the table is 0.25 above it and the culet
        // 0.6 below, making the stone 0.85 tall and 1.2 across.
        constexpr float kTable = 0.3f;
        constexpr float kGirdle = 0.6f;
        constexpr float kTop = 0.25f;
        constexpr float kCulet = -0.6f;
        MeshBuilder b;
        b.setColor(Color::fromRgba8(120, 220, 255));
        const Vector3 tableCentre{0.0f, kTop, 0.0f};
        const Vector3 culet{0.0f, kCulet, 0.0f};
        for (int i = 0; i < kDiamondFacets; ++i) {
            const Vector3 t0 = ring(kTable, kTop, i, kDiamondFacets);
            const Vector3 t1 = ring(kTable, kTop, i + 1, kDiamondFacets);
            const Vector3 g0 = ring(kGirdle, 0.0f, i, kDiamondFacets);
            const Vector3 g1 = ring(kGirdle, 0.0f, i + 1, kDiamondFacets);
            // Each step adds four triangles: a wedge of the table, two that split the crown face
            // along t0 to g1, and one down to the culet.
            facet(b, tableCentre, t0, t1, Vector3::up());
            // Crown facets slope out and up, pavilion facets out and down to the point.
            facet(b, t0, t1, g1, ring(1.0f, 0.8f, i, kDiamondFacets, 0.5f));
            facet(b, t0, g1, g0, ring(1.0f, 0.8f, i, kDiamondFacets, 0.5f));
            // Only the sign of the outward direction matters to facet, so a rough slope is enough;
            // the half step aims it through the middle of this face.
            facet(b, g0, g1, culet, ring(1.0f, -0.6f, i, kDiamondFacets, 0.5f));
        }
        return b.build();
    }();
    static const auto material = shiny(Color::white());
    auto root = pickup("Diamond", mesh, material, kPickupBox);
    root->addComponent<coins>()._type = 1;
    return root;
}

std::unique_ptr<Entity> PickupModels::health() {
    static const auto mesh = [] {
        constexpr float kArm = 0.28f;
        // Full edge of the white box, 0.8, which is half the trigger's 1.6; its side faces
        // therefore lie 0.4 from the centre.
        const float s = kHealthBox * 0.5f;
        MeshBuilder b;
        b.setColor(Color::fromRgba8(245, 245, 245)).box({}, {s, s, s});
        b.setColor(Color::fromRgba8(220, 30, 30));
        // A red cross standing proud of every side face.
        for (const float side : {-1.0f, 1.0f}) {
            // Each bar is centred on the face plane and 0.02 thick, so 0.01 of it shows outside
            // the box. An upright and a crossbar, 0.56 by 0.28, make one cross.
            b.box({0.0f, 0.0f, side * s * 0.5f}, {kArm, s * 0.7f, 0.02f});
            b.box({0.0f, 0.0f, side * s * 0.5f}, {s * 0.7f, kArm, 0.02f});
            b.box({side * s * 0.5f, 0.0f, 0.0f}, {0.02f, s * 0.7f, kArm});
            b.box({side * s * 0.5f, 0.0f, 0.0f}, {0.02f, kArm, s * 0.7f});
        }
        return b.build();
    }();
    static const auto material = shiny(Color::white());
    auto root = pickup("HealthPickup", mesh, material, kHealthBox);
    root->setTag("Health");
    root->addComponent<engine::AudioSource>().setClip(engine::ClipLibrary::get("Fuel"));
    return root;
}

std::unique_ptr<Entity> PickupModels::fuelCan() {
    static const auto mesh = [] {
        MeshBuilder b;
        // The body is 1.1 tall around the origin, so its base is at -0.55. FuelCan::kLift raises
        // the can by the same amount to stand it on the road, so the two must change together.
        b.setColor(Color::fromRgba8(215, 35, 30)).box({}, {0.8f, 1.1f, 0.9f});
        // The handle across the top and the spout at one shoulder.
        b.setColor(Color::fromRgba8(40, 40, 44));
        // The handle's underside is at 0.63 - 0.08 = 0.55, level with the top of the body; the
        // spout reaches down to 0.53 and so sinks slightly into it.
        b.box({0.0f, 0.63f, -0.12f}, {0.16f, 0.16f, 0.5f});
        b.setColor(Color::fromRgba8(255, 205, 30)).box({0.0f, 0.66f, 0.32f}, {0.18f, 0.26f, 0.18f});
        return b.build();
    }();
    static const auto material = shiny(Color::white());
    auto root = pickup("FuelCan", mesh, material, kFuelCanBox);
    root->addComponent<FuelCan>();
    return root;
}

} // namespace game
