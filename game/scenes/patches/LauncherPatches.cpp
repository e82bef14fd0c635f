/*
 * Builds the track patches that throw, boost, lift or shake a car, or change how it is filmed. A
 * patch function works out a size and returns it in a PatchInfo with a name and a prefab lambda;
 * the entity tree comes into being when that lambda runs, a new one per call. Inside the lambdas z
 * runs along the road from -e, where cars come in, to e, base is the underside and d the deck
 * height. Scenery and road are laid at once, while the hazard and camera components only get their
 * settings here and act later, as cars enter their triggers.
 */
#include "game/scenes/patches/LauncherPatches.h"

#include "engine/core/Entity.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenHandle.h"
#include "game/hazards/ApplyForceInCar.h"
#include "game/hazards/ApplyForceInYAxis.h"
#include "game/hazards/CarPosition_Prop.h"
#include "game/hazards/CarShakingHurdles.h"
#include "game/hazards/ChangingCameraAngle.h"
#include "game/hazards/Enemy_Coins.h"
#include "game/hazards/ThroughCar.h"
#include "game/hazards/attackontruck.h"
#include "game/hazards/cameraChangeState.h"
#include "game/hazards/flash.h"
#include "game/level/GameManagerScript.h"
#include "game/scenes/cars/CarMaterials.h"
#include "game/scenes/gameplay/RotorSpin.h"
#include "game/scenes/patches/JumpPatches.h"
#include "game/scenes/patches/PatchKit.h"
#include "game/scenes/patches/RoadPatches.h"
#include "game/scenes/patches/ViewToggles.h"
#include "game/vehicle/CameraViews.h"
#include "game/vehicle/PlayerCar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>

namespace game {

using engine::Color;
using engine::Entity;
using engine::Material;
using engine::MeshBuilder;
using engine::Vector2;
using engine::Vector3;
using Paint = PatchKit::Paint;

namespace {

// The launch impulse and both fan forces are multiples of this mass, so the speeds and
// accelerations quoted here come out only for a car whose body weighs the same.
constexpr float kCarMass = 1200.0f;
constexpr float kGravity = 9.81f;
// The launch pad: every car leaves it at this speed, the player rising at half of it and the opponent
// at a quarter. A climbing car is held back hard (air control damps the climb), so even the opponent's
// low hop clears the gap and comes down on the dip beyond it.
constexpr float kLaunchSpeed = 28.0f;
// Divides the launch speed to give the player's rise: 28 / 2 = 14 m/s. The coin arc in launchGap()
// uses the same quotient, so the coins move with the flight when this changes.
constexpr float kLaunchLiftFactor = 2.0f;
constexpr float kPadRunIn = 10.0f;
constexpr float kPadToLip = 2.0f;
constexpr float kLaunchGapWidth = 10.0f;
constexpr float kLaunchLanding = 52.0f;
// The landing side starts this far below the deck and climbs back to it over kCatchLength, so a
// low hop meets a shallow upward slope of 0.6 m in 12 m instead of an edge at full deck height.
constexpr float kCatchDip = 0.6f;
constexpr float kCatchLength = 12.0f;
// How hard a climbing car is held back in the air, for laying the coins along its flight.
constexpr float kClimbDeceleration = 25.0f;
// A booster sets a speed just above the first car's top speed.
constexpr float kBoostSpeed = 36.0f;
constexpr float kBoosterLength = 24.0f;
// The fan holds a car about level: two colliders inside push with a bit more than its weight.
constexpr float kFanLift = kCarMass * kGravity * 1.1f;
// A multiple of the mass, so as a plain force it stands for 2 m/s² forwards whatever kCarMass is.
constexpr float kFanPush = kCarMass * 2.0f;
constexpr float kRoundedLength = 48.0f;
// Height of the arena's arch and its watched centre above the road.
constexpr float kRoundedRise = 3.0f;
constexpr float kShakeLength = 44.0f;
// Also added to the patch height in shakeRoad(), because the humps stand above the deck.
constexpr float kRumbleHeight = 0.15f;

// Lamps, pads and flames glow in their own colour (0xRRGGBB), one shared material per colour.
std::shared_ptr<Material> glow(std::uint32_t rgb) {
    // Lives as long as the program and holds a reference to each material, so one colour always
    // gives the same object. Changing a returned material therefore changes every lamp of that
    // colour.
    static std::map<std::uint32_t, std::shared_ptr<Material>> cache;
    // A colour asked for the first time gets an empty pointer inserted here, which the test below
    // fills in place through the reference.
    auto& m = cache[rgb];
    if (!m) {
        // Moves the colour up one byte and fills the low byte with full alpha: 0xff9614 becomes
        // 0xff9614ff.
        const Color c = Color::fromHex((rgb << 8) | 0xffu);
        m = std::make_shared<Material>(Material::Shader::Lit, c);
        m->setEmission(c * 0.8f);
    }
    return m;
}

// Adds a glowing child. Pass moving as true for a part that turns, or that belongs to something
// placed after it is spawned: the flag is inverted into the renderer's static argument, and a
// static part stays where it was batched.
Entity& lit(Entity& parent, const std::string& name, std::shared_ptr<engine::Mesh> mesh, std::uint32_t c,
            Vector3 local = {}, bool moving = false) {
    Entity& go = parent.createChild(name);
    go.transform().setLocalPosition(local);
    go.addComponent<engine::MeshRenderer>(std::move(mesh), glow(c), !moving);
    return go;
}

// A painted part that moves (static parts are batched and never move).
Entity& movingPart(Entity& parent, const std::string& name, std::shared_ptr<engine::Mesh> mesh, Paint paint,
                   Vector3 local = {}) {
    Entity& go = parent.createChild(name);
    go.transform().setLocalPosition(local);
    go.addComponent<engine::MeshRenderer>(std::move(mesh), PatchKit::material(paint), false);
    return go;
}

// What only the player's own track needs: the opponent's copy drops it as it is spawned.
Entity& playerOnly(Entity& patch) {
    // The parts have to be hung under the returned holder, not beside it, to be dropped along with
    // it. Each call makes a holder of its own, so a patch may have several, as the towers in
    // fireworks() do.
    Entity& holder = patch.createChild("PlayerOnly");
    holder.addComponent<Enemy_Coins>();
    return holder;
}

// Looks the car up afresh on each call, since patches can be built before there is a vehicle.
// Gives null when there is no vehicle or it carries no PlayerCar, so callers must test the result.
PlayerCar* playerCar() {
    Entity* car = GameManagerScript::Vehicle.get();
    return car ? car->getComponent<PlayerCar>() : nullptr;
}

// A trigger across the road that runs the moving-camera step `state` on the player's car.
void viewSwitch(Entity& holder, const std::string& name, Vector3 local, std::int32_t state) {
    auto& view = PatchKit::trigger(holder, name, local, {PatchKit::kRoadWidth, 4.0f, 2.0f})
                     .addComponent<cameraChangeState>();
    // The listener keeps only the state number and finds the car when the trigger fires. It does
    // not look at who entered and always addresses the player's car, which is why launchGap() puts
    // these switches under a player-only holder.
    view.ontriggerEnter.addListener([state] {
        if (PlayerCar* car = playerCar()) {
            car->ChangeCameraState(state);
        }
    });
}

// Striped posts with a beacon on top either side of the road at local z.
void beacons(Entity& patch, float y, float z, std::uint32_t light) {
    MeshBuilder posts;
    MeshBuilder lamps;
    for (const float side : {-1.0f, 1.0f}) {
        // Keeps the posts 1.4 m outside the road edge, clear of the lane. A post ends 3 m up and
        // its lamp reaches down to 2.95 m, so the two overlap slightly and show no gap.
        const float x = side * (PatchKit::kRoadWidth * 0.5f + 1.4f);
        posts.box({x, y + 1.5f, z}, {0.35f, 3.0f, 0.35f});
        lamps.sphere({x, y + 3.3f, z}, 0.35f, 10, 6);
    }
    PatchKit::visual(patch, "Posts", posts.build(), Paint::Stripes);
    lit(patch, "Beacons", lamps.build(), light);
}

// A rumble hump on one side of the road: up, across and down again, with a collider on its top.
void rumble(Entity& patch, float side, float y, float z0) {
    // The hump starts 0.4 m off the centre line and stops 0.2 m short of the road edge, so only
    // the wheels on one side climb it while the others stay on the flat deck.
    const float xIn = side * 0.4f;
    const float xOut = side * (PatchKit::kRoadWidth * 0.5f - 0.2f);
    // Four cross sections 0.8 m apart give a 2.4 m hump. The first and last lie at deck height, so
    // the wheels meet a ramp and never a step.
    const float zs[4] = {z0, z0 + 0.8f, z0 + 1.6f, z0 + 2.4f};
    const float ys[4] = {y, y + kRumbleHeight, y + kRumbleHeight, y};
    std::vector<Vector3> v;
    for (int k = 0; k < 4; ++k) {
        v.push_back({xIn, ys[k], zs[k]});
        v.push_back({xOut, ys[k], zs[k]});
    }
    std::vector<std::uint32_t> idx;
    MeshBuilder top;
    // The vertices lie in pairs, inner then outer, so i steps from one cross section to the next.
    // For i = 0 the strip uses vertices 0 to 3 as triangles 0-2-3 and 0-3-1; i = 2 and i = 4 add
    // the flat top and the way down.
    for (std::uint32_t i = 0; i + 2 < v.size(); i += 2) {
        idx.insert(idx.end(), {i, i + 2, i + 3, i, i + 3, i + 1});
        top.quad(v[i], v[i + 2], v[i + 3], v[i + 1]);
        // The same quad wound the other way. On the negative side xOut is the smaller x, which
        // mirrors the winding, so both faces are drawn and the hump can be seen on either side of
        // the road.
        top.quad(v[i + 1], v[i + 3], v[i + 2], v[i]);
    }
    Entity& hump = PatchKit::visual(patch, "Rumble", top.build(), Paint::Stripes);
    // Must stay after the loop: the vertices and indices are moved into the collider and cannot be
    // used here any more.
    hump.addComponent<engine::MeshCollider>().setMesh(std::move(v), std::move(idx));
}

// A bonfire: crossed logs under a looping flame.
std::unique_ptr<Entity> bonfire() {
    // Builds a complete fire and hands its ownership to the caller. fireRoad() passes this
    // function itself to the throwers, so each call has to give a separate entity.
    auto fire = Entity::create("BonFire");
    MeshBuilder logs;
    logs.box({0.0f, 0.15f, 0.0f}, {1.6f, 0.3f, 0.3f});
    logs.box({0.0f, 0.3f, 0.0f}, {0.3f, 0.3f, 1.6f});
    // Placed and turned after it is spawned, so none of it is batched as static.
    movingPart(*fire, "Logs", logs.build(), Paint::Bark);
    lit(*fire, "Embers", MeshBuilder().sphere({0.0f, 0.35f, 0.0f}, 0.45f, 10, 6).build(), 0xff5a10, {}, true);
    Entity& flame = fire->createChild("Flame");
    flame.transform().setLocalPosition({0.0f, 0.5f, 0.0f});
    // Turns the local z axis to point straight up, the way the flame's narrow cone has to face.
    flame.transform().setLocalRotation(engine::Quaternion::euler(-90.0f, 0.0f, 0.0f));
    auto& ps = flame.addComponent<engine::ParticleSystem>();
    ps.startLifetime = {0.5f, 0.9f};
    ps.startSpeed = {1.5f, 3.0f};
    ps.startSize = {0.6f, 1.1f};
    ps.startColor = Color::fromRgba8(255, 170, 60);
    ps.rateOverTime = 24.0f;
    // Enough for the rate: 24 particles a second living at most 0.9 s make about 22 at a time, so
    // the cap does not thin the flame.
    ps.maxParticles = 30;
    ps.shapeAngle = 12.0f;
    ps.shapeRadius = 0.4f;
    ps.sizeOverLifetime = engine::Curve::linear(1.0f, 0.2f);
    ps.material = CarMaterials::flame();
    return fire;
}

// One firework: a sphere of sparks that bursts at once and falls away.
std::unique_ptr<Entity> firework(Color colour) {
    auto burst = Entity::create("Firework");
    auto& ps = burst->addComponent<engine::ParticleSystem>();
    // Without looping and with a rate of zero, the single burst of 70 sparks at time zero is all
    // that is emitted. The 2 s duration outlasts the longest spark life of 1.8 s.
    ps.looping = false;
    ps.duration = 2.0f;
    ps.rateOverTime = 0.0f;
    ps.bursts.push_back({0.0f, 70});
    ps.shape = engine::ParticleSystem::Shape::Sphere;
    ps.startLifetime = {1.2f, 1.8f};
    ps.startSpeed = {9.0f, 13.0f};
    ps.startSize = {0.5f, 0.8f};
    ps.startColor = colour;
    ps.gravityModifier = 0.35f;
    ps.drag = 0.9f;
    ps.sizeOverLifetime = engine::Curve::linear(1.0f, 0.1f);
    ps.material = CarMaterials::flame();
    return burst;
}

} // namespace

// A flat run-in, the pad, a river and a long landing, 10 + 2 + 10 + 52 = 74 m in all. With e = 37
// the hinge is at z = -27, the lip at -25 and the landing edge at -15. The landing takes most of
// the length because the player's flight goes far beyond the gap itself.
PatchInfo LauncherPatches::launchGap() {
    const Vector3 size{PatchKit::kStripWidth, PatchKit::kDeck,
                       kPadRunIn + kPadToLip + kLaunchGapWidth + kLaunchLanding};
    return {"LaunchGap", size, [size] {
                auto p = Entity::create("LaunchGap");
                const float base = -size.y * 0.5f;
                const float d = PatchKit::deckY(size.y);
                const float e = size.z * 0.5f;
                const float hinge = -e + kPadRunIn;
                const float lip = hinge + kPadToLip;
                const float catchAt = lip + kLaunchGapWidth;
                PatchKit::road(*p, {{-e, d}, {lip, d}}, base);
                PatchKit::road(*p, {{catchAt, d - kCatchDip}, {catchAt + kCatchLength, d}, {e, d}}, base,
                               Paint::Concrete);
                PatchKit::visual(*p, "River",
                                 MeshBuilder().plane({}, {PatchKit::kGroundWidth, kLaunchGapWidth}).build(),
                                 Paint::Water, {0.0f, base + 0.03f, 0.5f * (lip + catchAt)});
                PatchKit::ground(*p, base, -e, lip);
                PatchKit::ground(*p, base, catchAt, e);
                PatchKit::scenery(*p, base, -e, lip, 31u);
                PatchKit::scenery(*p, base, catchAt, e, 37u);

                // The pad hinges at its front edge, so it swings up behind the car it throws. Its trigger
                // is as tall as it is long, the same box flat or flipped.
                Entity& pad = p->createChild("LaunchPad");
                pad.transform().setLocalPosition({0.0f, d, hinge});
                auto& box = pad.addComponent<engine::BoxCollider>();
                box.setIsTrigger(true);
                // The box keeps its default centre on the hinge line and so reaches 1.25 m ahead
                // of it and behind it; a car sets it off while still on the deck, before the lip 2
                // m on.
                box.setSize({PatchKit::kRoadWidth, 2.5f, 2.5f});
                auto& launcher = pad.addComponent<ThroughCar>();
                // Mass times speed, 1200 * 28 = 33600, which as an impulse gives a car of that
                // mass 28 m/s.
                launcher.force = kCarMass * kLaunchSpeed;
                launcher.carYFactor = kLaunchLiftFactor;
                launcher._forcetype = 0;
                launcher._speed = 0.15f;
                MeshBuilder plate;
                // The plate reaches from the hinge 4 m back towards the oncoming car, with its
                // underside at the pad's origin, so turning the pad about that origin swings the
                // plate up from its rear edge.
                plate.box({0.0f, 0.06f, -2.0f}, {PatchKit::kRoadWidth - 0.6f, 0.12f, 4.0f});
                lit(pad, "Plate", plate.build(), 0xff9614, {}, true);
                MeshBuilder hinges;
                hinges.cylinder({0.0f, 0.1f, 0.0f}, 0.18f, PatchKit::kRoadWidth - 0.4f, 12);
                Entity& axle = movingPart(pad, "Hinge", hinges.build(), Paint::Steel);
                // The cylinder mesh stands along y, so a quarter turn about z lays it across the
                // road.
                axle.transform().setLocalRotation(engine::Quaternion::euler(0.0f, 0.0f, 90.0f));
                beacons(*p, d, hinge, 0xff7814);
                beacons(*p, d, lip, 0xff2828);
                beacons(*p, d, catchAt, 0x3cff5a);
                // Ends half a metre short of the plate, whose rear edge is 4 m before the hinge,
                // so the arrows do not run under the moving part.
                PatchKit::arrows(*p, {hinge - 8.0f, d}, {hinge - 4.5f, d});

                Entity& views = playerOnly(*p);
                viewSwitch(views, "InAirView", {0.0f, d + 1.0f, hinge + 1.5f}, 1);
                // Lies 40 m past the hinge, close to where the flight worked out below comes down,
                // so the road view returns at about touchdown.
                viewSwitch(views, "RoadView", {0.0f, d + 1.0f, catchAt + 28.0f}, 0);

                // Coins follow the player's flight off the pad: a short, braked climb and a longer fall,
                // with a diamond at the top.
                const float vy = kLaunchSpeed / kLaunchLiftFactor;
                // Time to the top of the braked climb: 14 / 25 = 0.56 s. The height there is half
                // of 14 * 0.56, which is 3.92 m above the deck.
                const float climb = vy / kClimbDeceleration;
                const float top = 0.5f * vy * climb;
                std::vector<Vector2> arc;
                // Samples the flight every 0.1 s until the car is back at deck height: 0.56 s up
                // plus sqrt(2 * 3.92 / 9.81) = 0.89 s down, about 1.45 s. At 28 m/s that is some
                // 41 m from the hinge.
                for (float t = 0.0f; t < climb + std::sqrt(2.0f * top / kGravity); t += 0.1f) {
                    const float fall = std::max(0.0f, t - climb);
                    // The climb uses the strong braking and the fall plain gravity. Both branches
                    // give the top height at t = climb, so the coin line has no jump there.
                    const float y = t < climb ? vy * t - 0.5f * kClimbDeceleration * t * t
                                              : top - 0.5f * kGravity * fall * fall;
                    arc.push_back({hinge + kLaunchSpeed * t, d + y});
                }
                PatchKit::coinLine(*p, arc, 3.0f);
                PatchKit::diamond(
                    *p, {0.0f, d + top + PatchKit::kPickupLift * 1.5f, hinge + kLaunchSpeed * climb});
                PatchKit::checkpointSlot(*p, {0.0f, d, e - 6.0f});
                return p;
            }};
}

// A flat 24 m road with the strip near its far end, so the speed is gained just before the next
// patch. With e = 12 the strip's centre is at z = 5 and its trigger covers 3 to 7.
PatchInfo LauncherPatches::booster() {
    const Vector3 size{PatchKit::kStripWidth, PatchKit::kDeck, kBoosterLength};
    return {"Booster", size, [size] {
                auto p = Entity::create("Booster");
                const float base = -size.y * 0.5f;
                const float d = PatchKit::deckY(size.y);
                const float e = size.z * 0.5f;
                PatchKit::road(*p, {{-e, d}, {e, d}}, base);
                PatchKit::scenery(*p, base, -e, e, 41u);
                const float at = e - 7.0f;
                PatchKit::trigger(*p, "BoostStrip", {0.0f, d + 1.0f, at}, {PatchKit::kRoadWidth, 3.0f, 4.0f})
                    .addComponent<ApplyForceInCar>()
                    .force = kBoostSpeed;
                MeshBuilder strip;
                for (int k = 0; k < 4; ++k) {
                    // Puts the stripes at 3.5, 4.5, 5.5 and 6.5, evenly inside the 4 m trigger.
                    // Move them together with it, or the glow no longer shows where the push
                    // happens.
                    const float z = at - 1.5f + static_cast<float>(k);
                    strip.box({-1.6f, d + 0.02f, z}, {2.6f, 0.04f, 0.45f});
                    strip.box({1.6f, d + 0.02f, z}, {2.6f, 0.04f, 0.45f});
                }
                lit(*p, "BoostStripes", strip.build(), 0x20e8ff);
                PatchKit::arrows(*p, {-e + 2.0f, d}, {at - 3.0f, d});
                beacons(*p, d, at, 0x20e8ff);
                // Lies before the strip, so a car that starts again from here still drives over
                // it.
                PatchKit::checkpointSlot(*p, {0.0f, d, -e + 4.0f});
                PatchKit::coinLine(*p, {{-e, d}, {e, d}}, 3.0f);
                return p;
            }};
}

PatchInfo LauncherPatches::boostLanding() {
    // Starts just under a mega ramp's lip and runs on far enough for a boosted flight.
    return JumpPatches::landing("BoostLanding", 9.0f, 150.0f);
}

// A 15 degree kicker, 10 * tan(15°) = 2.68 m high, leads to a 12 m gap that an updraft fills. The
// length is 4 + 10 + 12 + 20 + 6 = 52 m, which puts the lip at z = -12, the landing edge at 0 and
// the fan at -6.
PatchInfo LauncherPatches::liftGap() {
    constexpr float kRunIn = 4.0f;
    constexpr float kKicker = 10.0f;
    constexpr float kGap = 12.0f;
    constexpr float kCatch = 20.0f;
    constexpr float kRunOut = 6.0f;
    const float rise = kKicker * std::tan(15.0f * engine::math::kDeg2Rad);
    const Vector3 size{PatchKit::kStripWidth, PatchKit::kDeck + rise,
                       kRunIn + kKicker + kGap + kCatch + kRunOut};
    return {
        "LiftGap", size, [size, rise] {
            auto p = Entity::create("LiftGap");
            const float base = -size.y * 0.5f;
            const float d = PatchKit::deckY(size.y);
            const float e = size.z * 0.5f;
            const float lip = -e + kRunIn + kKicker;
            const float catchAt = lip + kGap;
            PatchKit::road(*p, {{-e, d}, {-e + kRunIn, d}}, base);
            PatchKit::road(*p, {{-e + kRunIn, d}, {lip, d + rise}}, base, Paint::Stripes);
            PatchKit::arrows(*p, {-e + kRunIn, d}, {lip, d + rise});
            // The landing edge stands at 0.7 of the kicker's height, about 1.88 m, which is 0.8 m
            // under the lip, so a car that only just holds its height still comes down on the
            // slope.
            PatchKit::road(*p, {{catchAt, d + rise * 0.7f}, {e - kRunOut, d}, {e, d}}, base, Paint::Concrete);
            PatchKit::scenery(*p, base, -e, lip, 43u);
            PatchKit::scenery(*p, base, catchAt, e, 47u);
            const float mid = 0.5f * (lip + catchAt);
            PatchKit::visual(*p, "River", MeshBuilder().plane({}, {PatchKit::kGroundWidth, kGap}).build(),
                             Paint::Water, {0.0f, base + 0.03f, mid});

            // The fan sits in the river and blows up through the whole gap.
            auto& lift =
                PatchKit::trigger(*p, "Updraft", {0.0f, d + 5.0f, mid}, {PatchKit::kRoadWidth, 14.0f, kGap})
                    .addComponent<ApplyForceInYAxis>();
            // The trigger is as long as the gap and reaches from 2 m below the deck to 12 m above
            // it, so a car stays in the lift from one edge to the other even when it sinks or
            // rises.
            lift.ForceInUp = kFanLift;
            lift.ForceInZ = kFanPush;
            MeshBuilder housing;
            housing.cylinder({0.0f, base + 0.4f, mid}, 4.2f, 0.8f, 32);
            PatchKit::visual(*p, "FanHousing", housing.build(), Paint::Steel);
            lit(*p, "FanRing", MeshBuilder().cylinder({0.0f, base + 0.85f, mid}, 4.3f, 0.1f, 32).build(),
                0x20e8ff);
            MeshBuilder blades;
            for (int k = 0; k < 4; ++k) {
                // Each box runs through the centre and makes two blades, so four boxes at 45
                // degree steps look like eight. Steps of 90 degrees would lay them over one
                // another.
                const float a = static_cast<float>(k) * 45.0f * engine::math::kDeg2Rad;
                blades.setTransform(engine::Matrix4x4::rotate(
                    engine::Quaternion::euler(0.0f, a * engine::math::kRad2Deg, 8.0f)));
                blades.box({0.0f, 0.0f, 0.0f}, {7.6f, 0.08f, 0.7f});
            }
            // The blades are modelled round the origin and the entity is placed at the fan, so the
            // spin turns them about their own axis. With the offset in the mesh, as in the
            // housing, they would circle the patch's origin instead. 720 degrees a second is two
            // turns.
            Entity& rotor =
                movingPart(*p, "FanBlades", blades.build(), Paint::White, {0.0f, base + 1.0f, mid});
            rotor.addComponent<RotorSpin>().degreesPerSecond = 720.0f;
            MeshBuilder streaks;
            for (int k = 0; k < 10; ++k) {
                const float x = -3.2f + 0.7f * static_cast<float>(k);
                // Multiplying by 5 modulo 9 scatters the streaks without a random source: k = 0 to
                // 4 gives 0, 5, 1, 6, 2. They stay within 4 m of the fan's centre and look the
                // same in each build.
                const float z = mid - 4.0f + static_cast<float>((k * 5) % 9);
                streaks.box({x, base + 4.0f + static_cast<float>(k % 3), z}, {0.06f, 3.0f, 0.06f});
            }
            lit(*p, "Updraft", streaks.build(), 0xbff6ff);
            beacons(*p, d + rise, lip, 0x20e8ff);
            // The last leg climbs 3 m above the lip rather than falling, since the fan carries the
            // car up. Halfway over, the line is 1.5 m above the lip; the diamond's 4 m asks for a
            // higher flight.
            PatchKit::coinLine(*p, {{-e, d}, {-e + kRunIn, d}, {lip, d + rise}, {catchAt, d + rise + 3.0f}},
                               3.0f);
            PatchKit::diamond(*p, {0.0f, d + rise + 4.0f, mid});
            PatchKit::checkpointSlot(*p, {0.0f, d, e - kRunOut * 0.5f});
            return p;
        }};
}

// Starts the shaking first, then rocks the car over humps, and ends it at the lane marker. That
// order along z matters: the start trigger ends at -18, the first hump begins at -15, and the
// marker stands at 19.5, behind the last hump.
PatchInfo LauncherPatches::shakeRoad() {
    const Vector3 size{PatchKit::kStripWidth, PatchKit::kDeck + kRumbleHeight, kShakeLength};
    return {"ShakeRoad", size, [size] {
                auto p = Entity::create("ShakeRoad");
                const float base = -size.y * 0.5f;
                const float d = PatchKit::deckY(size.y);
                const float e = size.z * 0.5f;
                PatchKit::road(*p, {{-e, d}, {e, d}}, base, Paint::Concrete);
                PatchKit::scenery(*p, base, -e, e, 53u);
                PatchKit::trigger(*p, "ShakeStart", {0.0f, d + 1.0f, -e + 3.0f},
                                  {PatchKit::kRoadWidth, 3.0f, 2.0f})
                    .addComponent<CarShakingHurdles>();
                // Humps under the left and the right wheels by turns rock the car from side to side.
                float side = -1.0f;
                // With e = 22 this gives nine humps, from z = -15 to 12.2, with 1 m of flat road
                // between them. The condition tests the hump's far end, so the last 5 m of the
                // patch stay clear for the lane marker and the checkpoint.
                for (float z = -e + 7.0f; z + 2.4f < e - 5.0f; z += 3.4f, side = -side) {
                    rumble(*p, side, d, z);
                }
                // A lane marker at the way out puts the car back on its lane and steadies it.
                auto& settle = PatchKit::trigger(*p, "LaneOut", {0.0f, d + 1.5f, e - 2.5f},
                                                 {PatchKit::kRoadWidth, 4.0f, 1.5f})
                                   .addComponent<CarPosition_Prop>();
                settle.InRoundedPath = false;
                beacons(*p, d, -e + 3.0f, 0xffd21e);
                beacons(*p, d, e - 4.0f, 0xffd21e);
                PatchKit::checkpointSlot(*p, {0.0f, d, e - 2.5f});
                // Laid at hump height along the whole road, so no coin sinks into a hump.
                PatchKit::coinLine(*p, {{-e, d + kRumbleHeight}, {e, d + kRumbleHeight}}, 4.0f);
                return p;
            }};
}

// A flat striped road through an arena. The triggers 1.5 m inside each end switch the rounded-path
// mode on and off again, so both ends of the switch belong to the same patch and the mode does not
// carry over to the next one.
PatchInfo LauncherPatches::roundedPath() {
    const Vector3 size{PatchKit::kStripWidth, PatchKit::kDeck, kRoundedLength};
    return {"RoundedPath", size, [size] {
                auto p = Entity::create("RoundedPath");
                const float base = -size.y * 0.5f;
                const float d = PatchKit::deckY(size.y);
                const float e = size.z * 0.5f;
                // Flat: at racing speed any crest tall enough to read as one throws the car off it.
                const std::vector<Vector2> crest{{-e, d}, {e, d}};
                PatchKit::road(*p, crest, base, Paint::Stripes);
                PatchKit::ground(*p, base, -e, e);

                // The view of the rounded path watches its centre above the crest.
                Entity& centre = p->createChild("RoundedCentre");
                // An empty entity that draws nothing and serves only as a point to look at, 4.5 m
                // above the deck.
                centre.transform().setLocalPosition({0.0f, d + kRoundedRise + 1.5f, 0.0f});
                for (const bool in : {true, false}) {
                    const float z = in ? -e + 1.5f : e - 1.5f;
                    auto& lane = PatchKit::trigger(*p, in ? "LaneIn" : "LaneOut", {0.0f, d + 1.5f, z},
                                                   {PatchKit::kRoadWidth, 4.0f, 1.5f})
                                     .addComponent<CarPosition_Prop>();
                    lane.InRoundedPath = in;
                    // The triggers keep a bare pointer. The centre is a child of the same patch,
                    // so it lives as long as they do; an entity from outside the patch would not
                    // have that tie.
                    lane._centerpointGm = &centre;
                }
                // An arena: an arch over the crest and a ring of lit pylons round the centre.
                Entity& arch =
                    lit(*p, "Arch", MeshBuilder().torus({}, 7.0f, 0.45f, -90.0f, 180.0f, 32, 10).build(),
                        0xff3cc8, {0.0f, d + kRoundedRise, 0.0f});
                arch.transform().setLocalRotation(engine::Quaternion::euler(0.0f, 90.0f, 0.0f));
                MeshBuilder pylons;
                MeshBuilder lamps;
                for (int k = 0; k < 12; ++k) {
                    // The half step keeps pylons off the road's middle: the first stands at 15
                    // degrees, x = 5.2 and z = 19.3, where without it two of the twelve would
                    // stand at x = 0. The 20 m radius also keeps the ring inside the patch's half
                    // length of 24 m.
                    const float a = (static_cast<float>(k) + 0.5f) * 30.0f * engine::math::kDeg2Rad;
                    const float x = 20.0f * std::sin(a);
                    const float z = 20.0f * std::cos(a);
                    pylons.cylinder({x, base + 3.0f, z}, 0.4f, 6.0f, 10);
                    lamps.sphere({x, base + 6.4f, z}, 0.6f, 10, 6);
                }
                PatchKit::visual(*p, "Pylons", pylons.build(), Paint::Steel);
                lit(*p, "PylonLamps", lamps.build(), 0xff3cc8);
                PatchKit::coinLine(*p, crest, 3.0f);
                PatchKit::diamond(*p, {0.0f, d + PatchKit::kPickupLift * 1.5f, 0.0f});
                PatchKit::checkpointSlot(*p, {0.0f, d, e - 4.0f});
                return p;
            }};
}

// Reuses the plain 40 m bridge and adds a camera trigger 1 m after its start, so a change to the
// bridge shows up here too.
PatchInfo LauncherPatches::cameraBridge() {
    const PatchInfo bridge = RoadPatches::bridge(40.0f);
    // The bridge's PatchInfo is captured by value because the lambda runs after this function has
    // returned. It must be the same one that gave the size, or the trigger would miss the bridge's
    // start.
    return {"CameraBridge40", bridge.size, [bridge] {
                auto p = bridge.prefab();
                // The borrowed prefab names itself, so the name is set again to match the one in
                // this PatchInfo.
                p->setName("CameraBridge40");
                const float d = PatchKit::deckY(bridge.size.y);
                PatchKit::trigger(*p, "BridgeView", {0.0f, d + 1.5f, -bridge.size.z * 0.5f + 1.0f},
                                  {PatchKit::kRoadWidth, 4.0f, 1.5f})
                    .addComponent<ChangingCameraAngle>()
                    .isBridge = true;
                return p;
            }};
}

// A plain road between two burning fields, with two throwers on each side at z = -12 and 12. The
// throwers stand 24 m out and the fields cover 28 to 44 m, so the fire falls on the side away from
// the road.
PatchInfo LauncherPatches::fireRoad() {
    constexpr float kLength = 48.0f;
    constexpr float kTurretX = 24.0f;
    constexpr float kNozzleHeight = 4.0f;
    // The field each thrower burns lies beyond it, away from the road, this far out from the middle.
    constexpr float kFieldX = 36.0f;
    constexpr float kFieldWidth = 16.0f;
    const Vector3 size{PatchKit::kStripWidth, PatchKit::kDeck, kLength};
    return {"FireRoad", size, [size] {
                auto p = Entity::create("FireRoad");
                const float base = -size.y * 0.5f;
                const float d = PatchKit::deckY(size.y);
                const float e = size.z * 0.5f;
                PatchKit::road(*p, {{-e, d}, {e, d}}, base);
                PatchKit::ground(*p, base, -e, e);
                for (const float side : {-1.0f, 1.0f}) {
                    // Scenery, not a hazard: each thrower faces away from the road and burns the
                    // scorched field behind it, so no fire ever comes near a car.
                    Entity& burnt = p->createChild("Terrain");
                    burnt.setTag("Terrain");
                    burnt.transform().setLocalPosition({side * kFieldX, base + 0.05f, 0.0f});
                    // The slab is 0.1 m thick and centred 0.05 m up, so it rests on the ground.
                    // The ash sheet at 0.06 m lies 1 cm above its top and is not hidden by it.
                    burnt.addComponent<engine::BoxCollider>().setSize({kFieldWidth, 0.1f, size.z});
                    PatchKit::visual(burnt, "Ash",
                                     MeshBuilder().plane({0.0f, 0.06f, 0.0f}, {kFieldWidth, size.z}).build(),
                                     Paint::Steel);
                    for (const float z : {-e * 0.5f, e * 0.5f}) {
                        Entity& turret = p->createChild("FireThrower");
                        turret.transform().setLocalPosition({side * kTurretX, base, z});
                        // Turns local z outwards, to +x on the right and -x on the left, so
                        // everything below can be built once, facing along z.
                        turret.transform().setLocalRotation(
                            engine::Quaternion::euler(0.0f, side * 90.0f, 0.0f));
                        MeshBuilder stand;
                        stand.cylinder({0.0f, kNozzleHeight * 0.5f, 0.0f}, 0.8f, kNozzleHeight, 16);
                        PatchKit::visual(turret, "Stand", stand.build(), Paint::Steel);
                        Entity& nozzle = turret.createChild("Nozzle");
                        // The nozzle sits 4.6 m up. Tilted 16 degrees down, its straight line
                        // meets the ground about 4.6 / tan(16°) = 16 m on, near 40 m from the
                        // road's middle and inside the field. Changing the height or the tilt
                        // moves that point.
                        nozzle.transform().setLocalPosition({0.0f, kNozzleHeight + 0.6f, 0.0f});
                        // Aimed down so the shot meets the field a stone's throw beyond the turret.
                        nozzle.transform().setLocalEulerAngles({16.0f, 0.0f, 0.0f});
                        MeshBuilder head;
                        head.box({0.0f, 0.0f, 0.0f}, {1.4f, 1.2f, 1.6f});
                        movingPart(nozzle, "Head", head.build(), Paint::Red);
                        MeshBuilder barrel;
                        barrel.cylinder({}, 0.25f, 2.2f, 12);
                        // The barrel is modelled upright and turned to lie along z. Centred at 1.6
                        // m and 2.2 m long, it ends at 2.7 m, just where the pilot light sits.
                        Entity& gun =
                            movingPart(nozzle, "Barrel", barrel.build(), Paint::Steel, {0.0f, 0.1f, 1.6f});
                        gun.transform().setLocalRotation(engine::Quaternion::euler(90.0f, 0.0f, 0.0f));
                        lit(nozzle, "Pilot", MeshBuilder().sphere({0.0f, 0.1f, 2.8f}, 0.3f, 10, 6).build(),
                            0xff7814, {}, true);
                        auto& thrower = turret.addComponent<attackontruck>();
                        // The nozzle is handed over for aiming, so its parts are built as moving
                        // ones, while the stand outside it can stay static.
                        thrower.BigRigGameobject = &nozzle;
                        // Hands over the function, not a finished fire, so a new bonfire can be
                        // made whenever one is needed.
                        thrower.BonFire = bonfire;
                    }
                }
                // The run past the fires is filmed from the left, the burning fields behind the car.
                const Vector3 gate{PatchKit::kRoadWidth, 4.0f, 1.5f};
                ViewToggles::add(*p, "LeftViewOn", {0.0f, d + 1.5f, -e + 3.0f}, gate,
                                 &CameraViews::CameraOnTPS, true);
                // Stands 1 m before the end, inside the same patch as its partner, so the left
                // view is not carried into whatever patch follows.
                ViewToggles::add(*p, "LeftViewOff", {0.0f, d + 1.5f, e - 1.0f}, gate,
                                 &CameraViews::CameraOnTPS, false);
                PatchKit::checkpointSlot(*p, {0.0f, d, e - 3.0f});
                PatchKit::coinLine(*p, {{-e, d}, {e, d}}, 3.0f);
                return p;
            }};
}

// A plain road with three lattice towers, right, left and right again, at z = -12, 0 and 12. The
// towers are part of both tracks; only the launchers above them belong to the player's.
PatchInfo LauncherPatches::fireworks() {
    constexpr float kLength = 40.0f;
    constexpr float kTowerX = 14.0f;
    constexpr float kTowerHeight = 14.0f;
    const Vector3 size{PatchKit::kStripWidth, PatchKit::kDeck, kLength};
    return {
        "Fireworks", size, [size] {
            auto p = Entity::create("Fireworks");
            const float base = -size.y * 0.5f;
            const float d = PatchKit::deckY(size.y);
            const float e = size.z * 0.5f;
            PatchKit::road(*p, {{-e, d}, {e, d}}, base);
            PatchKit::scenery(*p, base, -e, e, 59u);
            const std::uint32_t colours[] = {0xff3cc8, 0x20e8ff, 0xffd21e};
            for (int k = 0; k < 3; ++k) {
                const float side = k == 1 ? -1.0f : 1.0f;
                const float z = -e * 0.6f + static_cast<float>(k) * e * 0.6f;
                MeshBuilder lattice;
                for (const float cx : {-1.0f, 1.0f}) {
                    for (const float cz : {-1.0f, 1.0f}) {
                        // The mesh already holds the height from base upwards, so the tower entity
                        // is placed with y = 0. Adding base there as well would sink the tower.
                        lattice.box({cx, base + kTowerHeight * 0.5f, cz}, {0.25f, kTowerHeight, 0.25f});
                    }
                }
                for (float y = base + 2.0f; y < base + kTowerHeight; y += 3.0f) {
                    lattice.box({0.0f, y, -1.0f}, {2.2f, 0.2f, 0.2f});
                    lattice.box({0.0f, y, 1.0f}, {2.2f, 0.2f, 0.2f});
                    lattice.box({-1.0f, y, 0.0f}, {0.2f, 0.2f, 2.2f});
                    lattice.box({1.0f, y, 0.0f}, {0.2f, 0.2f, 2.2f});
                }
                Entity& tower =
                    PatchKit::visual(*p, "Tower", lattice.build(), Paint::Steel, {side * kTowerX, 0.0f, z});
                lit(tower, "Crown",
                    MeshBuilder().cylinder({0.0f, base + kTowerHeight + 0.2f, 0.0f}, 1.6f, 0.4f, 16).build(),
                    colours[k]);
                // The launcher fires only for the player's own track; both tracks are in sight.
                Entity& launcher = playerOnly(tower).createChild("Launcher");
                // Bursts start 22, 24 and 26 m above the ground, well over the 14 m towers and
                // each higher than the one before.
                launcher.transform().setLocalPosition(
                    {0.0f, base + kTowerHeight + 8.0f + 2.0f * static_cast<float>(k), 0.0f});
                auto& spawner = launcher.addComponent<flash>();
                const Color colour = Color::fromHex((colours[k] << 8) | 0xffu);
                // The colour is copied into the factory, because the colours array is gone by the
                // time the spawner calls it.
                spawner.SpawnObject = [colour] { return firework(colour); };
                // Unequal intervals of 2.0, 2.4 and 2.8 keep the three launchers from firing in
                // step.
                spawner.spawntime = 2.0f + 0.4f * static_cast<float>(k);
            }
            PatchKit::checkpointSlot(*p, {0.0f, d, 0.0f});
            PatchKit::coinLine(*p, {{-e, d}, {e, d}}, 3.0f);
            return p;
        }};
}

} // namespace game
