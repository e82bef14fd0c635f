/*
 * Turns the track's few figures into static shapes laid end to end along z, each one starting
 * where the last figure left off. Changing the ramp's length or the gap moves the landing with it,
 * but not the floor.
 */
#include "game/scenes/rigs/RigTrack.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"

#include <cmath>

namespace game {

using namespace engine;

namespace {

constexpr float kWidth = 12.0f;
constexpr float kSlabThickness = 1.0f;

// The box is placed by its centre, half a thickness under `top`: the run-up from -20 to 130 is
// centred at y -0.5, z 55.
void slab(Scene& scene, const char* name, float zFrom, float zTo, float top) {
    Entity& go = scene.createObject(name);
    go.transform().setPosition({0.0f, top - kSlabThickness * 0.5f, 0.5f * (zFrom + zTo)});
    go.addComponent<BoxCollider>().setSize({kWidth, kSlabThickness, zTo - zFrom});
}

} // namespace

// With the defaults, 12 * tan(20) is about 4.37.
float RigTrack::lipHeight() const {
    return rampLength * std::tan(rampDegrees * math::kDeg2Rad);
}

float RigTrack::landingStart() const {
    return kRampStart + rampLength + gap;
}

void RigTrack::build(Scene& scene) const {
    slab(scene, "RunUp", -20.0f, kRampStart, 0.0f);
    // The ramp is a wedge mesh: a slope from the run-up to the lip, and a sheer face down into the gap.
    const float h = lipHeight();
    const float w = kWidth * 0.5f;
    const float z0 = kRampStart;
    const float z1 = kRampStart + rampLength;
    Entity& ramp = scene.createObject("Ramp");
    // Corners 0 and 1 are the foot, 2 and 3 the lip, 4 and 5 the points below it.
    ramp.addComponent<MeshCollider>().setMesh(
        {{-w, 0, z0}, {w, 0, z0}, {w, h, z1}, {-w, h, z1}, {-w, 0, z1}, {w, 0, z1}},
        {0, 3, 2, 0, 2, 1, 4, 5, 2, 4, 2, 3, 0, 4, 3, 1, 2, 5});
    slab(scene, "Landing", landingStart(), landingStart() + kLandingLength, 0.0f);
    Entity& floor = scene.createObject("Floor");
    floor.transform().setPosition({0.0f, kFloor - 0.5f, 200.0f});
    floor.addComponent<BoxCollider>().setSize({200.0f, 1.0f, 800.0f});
}

} // namespace game
