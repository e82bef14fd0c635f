/*
 * Builds the obstacle patches of a track: a piece of road plus a machine and the sensors that set
 * it going. Each public method returns a name, a size and a function that creates the entities
 * when called. blockGap() adds to a jump patch, the others start from flat(). Cars drive towards
 * +z, so a sensor mostly sits at a smaller z than what it drives. It reaches its machine through a
 * component field or an event listener, and listeners that hold a machine do so by Ref and test it
 * when the event fires.
 */
#include "game/scenes/patches/HazardPatches.h"

#include "engine/core/Entity.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/RotationTweener.h"
#include "game/hazards/Box.h"
#include "game/hazards/CarContact.h"
#include "game/hazards/CarHurdleGpCrush.h"
#include "game/hazards/CrashCarMachine.h"
#include "game/hazards/Enemy_Coins.h"
#include "game/hazards/Enterance.h"
#include "game/hazards/HurdleDetect.h"
#include "game/hazards/RoadBlockerScript.h"
#include "game/hazards/StopCar.h"
#include "game/hazards/TriggerSystemLoc.h"
#include "game/hazards/activtween.h"
#include "game/hazards/bombexplosionscript.h"
#include "game/hazards/fall.h"
#include "game/level/GameManagerScript.h"
#include "game/level/LevelEndTrigger.h"
#include "game/scenes/patches/BarrierLights.h"
#include "game/scenes/patches/JumpPatches.h"
#include "game/scenes/patches/PatchKit.h"
#include "game/ui/DisableMe.h"
#include "game/vehicle/CameraShake.h"
#include "game/vehicle/PlayerCar.h"

#include <cmath>

namespace game {

using engine::Color;
using engine::Entity;
using engine::MeshBuilder;
using engine::Vector3;
using Paint = PatchKit::Paint;

namespace {

// Centre line of the pillars, 1.4 outside the road edge. A pillar from portal() is 0.8 wide, which
// leaves 1.0 free beside the road, and its 1.6 wide foot leaves 0.6.
constexpr float kPostX = PatchKit::kRoadWidth * 0.5f + 1.4f;

std::shared_ptr<engine::Material> glow(Color c) {
    auto m = std::make_shared<engine::Material>(engine::Material::Shader::Unlit, c);
    m->setEmission(c);
    return m;
}

// A flat patch of road with its verges, the frame every machine stands on.
std::unique_ptr<Entity> flat(const std::string& name, Vector3 size, unsigned seed) {
    // The patch is centred on its origin: the road runs from -e to e in z and its underside lies
    // at -size.y / 2. Callers work out the same d and e for their own parts, so a change here has
    // to be made there too.
    auto p = Entity::create(name);
    const float d = PatchKit::deckY(size.y);
    const float e = size.z * 0.5f;
    PatchKit::road(*p, {{-e, d}, {e, d}}, -size.y * 0.5f);
    PatchKit::scenery(*p, -size.y * 0.5f, -e, e, seed);
    return p;
}

// Steel pillars either side of the road and a striped beam across at `height` over the deck.
void portal(Entity& p, float d, float z, float height, const char* title) {
    // The beam is 1.0 thick and centred 0.5 above `height`, so `height` is the free space under
    // it: 11 in press() puts the beam between d + 11 and d + 12.
    MeshBuilder posts;
    for (const float side : {-1.0f, 1.0f}) {
        posts.box({side * kPostX, d + height * 0.5f, z}, {0.8f, height, 0.8f});
        posts.box({side * kPostX, d + 0.15f, z}, {1.6f, 0.3f, 1.6f});
    }
    PatchKit::visual(p, "Pillars", posts.build(), Paint::Steel);
    PatchKit::visual(p, "Beam", MeshBuilder().box({}, {kPostX * 2.0f + 0.8f, 1.0f, 1.2f}).build(),
                     Paint::Stripes, {0.0f, d + height + 0.5f, z});
    // A null title leaves the sign out, as on the far portal of a machine. The text stands at z -
    // 0.65, just ahead of the beam's near face at z - 0.6, so the beam does not hide it.
    if (title) {
        Entity& text = p.createChild("Sign");
        text.transform().setLocalPosition({0.0f, d + height + 0.5f, z - 0.65f});
        auto& t = text.addComponent<engine::TextMesh>();
        t.text = title;
        t.fontStyle = engine::FontAtlas::Style::Bold;
        t.characterSize = 0.8f;
        t.color = Color::fromRgba8(255, 214, 40);
    }
}

// Black and yellow warning paint across the road.
void warningStrip(Entity& p, float d, float z, float length) {
    PatchKit::visual(p, "WarningStrip", MeshBuilder().box({}, {PatchKit::kRoadWidth, 0.02f, length}).build(),
                     Paint::Stripes, {0.0f, d + 0.012f, z});
}

// A press head hung from a rod, its face striped; `name` and tag are the caller's.
Entity& pressHead(Entity& p, Vector3 at, Vector3 size) {
    // The face plate and the rod are children of the head, so whoever moves the head moves the
    // whole press. No tag or collider is added at this point: crusher() adds both, while
    // crusherEnd() leaves its ram without.
    Entity& head =
        PatchKit::visual(p, HazardPatches::kPressHead, MeshBuilder().box({}, size).build(), Paint::Steel, at);
    PatchKit::visual(head, "Face",
                     MeshBuilder().box({0.0f, -size.y * 0.5f - 0.02f, 0.0f}, {size.x, 0.04f, size.z}).build(),
                     Paint::Stripes);
    PatchKit::visual(head, "Rod",
                     MeshBuilder().cylinder({0.0f, size.y * 0.5f + 4.0f, 0.0f}, 0.45f, 8.0f, 16).build(),
                     Paint::White);
    return head;
}

// A press head of `size` over the road at `at` (road level below its centre), tagged to wreck the car it
// meets, and its sensor at `sensorZ` that sets it going: down in `stroke` seconds, a move every 3.5 s. The
// head rests on the road until the press lifts it at start.
void crusher(Entity& p, const char* sensor, Vector3 at, Vector3 size, float sensorZ, float stroke) {
    // The extra 0.05 keeps the face plate off the road. With a height of 1.8 the centre is 0.95
    // up, the box ends 0.05 above the road and the 0.04 thick plate 0.01 above it.
    Entity& head = pressHead(p, {at.x, at.y + size.y * 0.5f + 0.05f, at.z}, size);
    head.setTag("Explosive");
    auto& body = head.addComponent<engine::BoxCollider>();
    body.setSize(size);
    // A trigger volume does not shove the car aside as a solid one would; the tag marks the
    // contact as deadly.
    body.setIsTrigger(true);
    Entity& start =
        PatchKit::trigger(p, sensor, {0.0f, at.y + 2.0f, sensorZ}, {PatchKit::kRoadWidth, 4.0f, 2.0f});
    auto& crush = start.addComponent<CarHurdleGpCrush>();
    crush.crusher = &head;
    crush.f_animationSpeed = stroke;
    crush.delay = 3.5f;
}

// Looks the vehicle up at the moment of the crush, so the patch holds no link to the car. With no
// vehicle, or one without a PlayerCar, nothing happens.
void crushPlayerCar() {
    Entity* car = GameManagerScript::Vehicle.get();
    if (auto* pc = car ? car->getComponent<PlayerCar>() : nullptr) {
        pc->LevelComplete1();
    }
}

// Built switched off, to go off when something activates it; bomb() hands it to its fuse. The
// second burst comes at 0.15 s and a particle lives 1.3 s at most, so the fire is out by 1.45 s,
// inside the 1.5 s duration. Negative gravity makes it rise.
Entity& explosion(Entity& parent, Vector3 at) {
    Entity& go = parent.createChild("Explosion");
    go.transform().setLocalPosition(at);
    auto& ps = go.addComponent<engine::ParticleSystem>();
    ps.shape = engine::ParticleSystem::Shape::Sphere;
    ps.shapeRadius = 1.0f;
    ps.looping = false;
    ps.duration = 1.5f;
    ps.rateOverTime = 0.0f;
    ps.bursts = {{0.0f, 160}, {0.15f, 80}};
    ps.startLifetime = {0.5f, 1.3f};
    ps.startSpeed = {5.0f, 16.0f};
    ps.startSize = {0.6f, 1.6f};
    ps.startColor = Color::fromRgba8(255, 170, 40);
    ps.gravityModifier = -0.2f;
    ps.drag = 1.5f;
    ps.simulationSpace = engine::ParticleSystem::Space::World;
    ps.colorOverLifetime.setKeys(
        {{Color::fromRgba8(255, 240, 160), 0.0f}, {Color::fromRgba8(90, 40, 30), 1.0f}},
        {{1.0f, 0.0f}, {0.8f, 0.5f}, {0.0f, 1.0f}});
    auto fire = std::make_shared<engine::Material>(engine::Material::Shader::Particle);
    fire->setMainTexture(engine::ProceduralTextures::softDot());
    fire->setBlend(engine::Material::Blend::Additive);
    fire->setDoubleSided(true);
    ps.material = fire;
    go.setActive(false);
    return go;
}

} // namespace

// Along z the patch has its checkpoint at -27, the sensor at -22 and the head from 10 to 14. The
// sensor lies past the checkpoint, so a car put back there crosses it again. Coins stop at 2 and
// resume at 16, which keeps them out from under the head.
PatchInfo HazardPatches::press() {
    const Vector3 size{PatchKit::kStripWidth, PatchKit::kDeck, 60.0f};
    // `size` is captured by value because the builder runs after this method has returned.
    return {"Press", size, [size] {
                auto p = flat("Press", size, 211u);
                const float d = PatchKit::deckY(size.y);
                const float e = size.z * 0.5f;
                constexpr float kAt = 12.0f;
                const Vector3 head{7.4f, 1.8f, 4.0f};
                // The portals stand 0.6 beyond the head's ends, which is half a beam's depth. The
                // near beam covers z 8.8 to 10 and the head begins at 10, so the head moves
                // between the beams without overlapping them.
                portal(*p, d, kAt - head.z * 0.5f - 0.6f, 11.0f, "PRESS");
                portal(*p, d, kAt + head.z * 0.5f + 0.6f, 11.0f, nullptr);
                warningStrip(*p, d, kAt, head.z + 2.0f);
                // Far enough ahead that a car arriving at speed can still stop before the press.
                crusher(*p, "PressTrigger", {0.0f, d, kAt}, head, kAt - 34.0f, 0.5f);
                PatchKit::checkpointSlot(*p, {0.0f, d, -e + 3.0f});
                PatchKit::coinLine(*p, {{-e + 6.0f, d}, {kAt - 10.0f, d}});
                PatchKit::coinLine(*p, {{kAt + 4.0f, d}, {e, d}});
                return p;
            }};
}

// The finish comes in two stages: a trigger with the finish tag at the line, z = -10, and then the
// trigger under the ram at z = 6, whose listeners flatten the player's car and bring the ram down.
PatchInfo HazardPatches::crusherEnd() {
    const Vector3 size{PatchKit::kStripWidth, PatchKit::kDeck, 40.0f};
    return {"CrusherEnd", size, [size] {
                auto p = flat("CrusherEnd", size, 223u);
                const float d = PatchKit::deckY(size.y);
                constexpr float kLine = -10.0f;
                constexpr float kAt = 6.0f;
                Entity& chequer = PatchKit::visual(
                    *p, "FinishLine", MeshBuilder().box({}, {PatchKit::kRoadWidth, 0.02f, 2.0f}).build(),
                    Paint::White, {0.0f, d + 0.01f, kLine});
                auto checker = std::make_shared<engine::Material>(engine::Material::Shader::Lit);
                checker->setMainTexture(engine::ProceduralTextures::checker());
                checker->setTextureScale({0.25f, 0.25f});
                chequer.getComponent<engine::MeshRenderer>()->setSharedMaterial(checker);
                portal(*p, d, kLine, 7.0f, "FINISH");
                // Both triggers leave the opponent's copy: it races on to the ordinary finish, and its
                // arrival must not crush the player's car.
                Entity& line = PatchKit::trigger(*p, "CrusherFinishTrigger", {0.0f, d + 3.0f, kLine + 1.0f},
                                                 {PatchKit::kRoadWidth, 6.0f, 2.0f});
                line.setTag("CompleteTag");
                line.addComponent<LevelEndTrigger>();
                line.addComponent<Enemy_Coins>();
                const Vector3 head{7.4f, 2.2f, 5.0f};
                portal(*p, d, kAt - head.z * 0.5f - 0.6f, 10.0f, "CRUSHER");
                portal(*p, d, kAt + head.z * 0.5f + 0.6f, 10.0f, nullptr);
                warningStrip(*p, d, kAt, head.z + 2.0f);
                // The ram hangs with its underside at d + 6.5 - 1.1 = d + 5.4, so a car can drive
                // in under it. It gets no deadly tag, unlike a head from crusher(), because the
                // listeners below do the crushing.
                Entity& ram = pressHead(*p, {0.0f, d + 6.5f, kAt}, head);
                Entity& jaws = PatchKit::trigger(*p, "CrusherTrigger", {0.0f, d + 2.0f, kAt},
                                                 {PatchKit::kRoadWidth, 4.0f, 3.0f});
                jaws.addComponent<Enemy_Coins>();
                auto& detect = jaws.addComponent<HurdleDetect>();
                // HurdleDetect gets the ram and the height to bring it to. For a head 2.2 high
                // that is d + 1.5, which leaves the underside 0.4 above the deck.
                detect.nextHurdle = &ram;
                // Down onto the flattened car, not to the road.
                detect.yVal = d + head.y * 0.5f + 0.4f;
                detect._eventOnTriggerEnter.addListener(crushPlayerCar);
                const engine::Ref<HurdleDetect> self = &detect;
                detect._eventOnTriggerEnter.addListener([self] {
                    if (HurdleDetect* h = self.get()) {
                        h->HurdleMoveY();
                        CarContact::play(&SoundManager::_as_PressMachineSound);
                    }
                });
                return p;
            }};
}

// StopCar says whether the barrier is passable, and BarrierLights reads that to pick the look. The
// collider is centred at d + 2.2 and 4.4 high, so it fills the opening from the deck almost to the
// beam at d + 4.6, and it is 0.6 wider than the road to leave no gap at the kerbs.
PatchInfo HazardPatches::pulseGate() {
    const Vector3 size{PatchKit::kStripWidth, PatchKit::kDeck, 40.0f};
    return {
        "PulseGate", size, [size] {
            auto p = flat("PulseGate", size, 227u);
            const float d = PatchKit::deckY(size.y);
            const float e = size.z * 0.5f;
            constexpr float kAt = 6.0f;
            portal(*p, d, kAt, 4.6f, nullptr);
            Entity& gate = p->createChild("Barrier");
            gate.transform().setLocalPosition({0.0f, d + 2.2f, kAt});
            auto& wall = gate.addComponent<engine::BoxCollider>();
            wall.setSize({PatchKit::kRoadWidth + 0.6f, 4.4f, 0.6f});
            auto& stop = gate.addComponent<StopCar>();
            MeshBuilder beams;
            // The beams lie 0.9 apart, from d + 0.4 to d + 4.0, so they mark the height that the
            // collider blocks.
            for (int i = 0; i < 5; ++i) {
                beams.box({0.0f, -1.8f + 0.9f * static_cast<float>(i), 0.0f}, {kPostX * 2.0f, 0.12f, 0.12f});
            }
            Entity& closed = gate.createChild("Beams");
            closed.addComponent<engine::MeshRenderer>(beams.build(), glow(Color::fromRgba8(255, 40, 30)),
                                                      false);
            MeshBuilder lamps;
            for (const float side : {-1.0f, 1.0f}) {
                lamps.sphere({side * kPostX, 2.6f, 0.0f}, 0.35f, 12, 8);
            }
            Entity& open = gate.createChild("GreenLamps");
            open.addComponent<engine::MeshRenderer>(lamps.build(), glow(Color::fromRgba8(60, 255, 90)),
                                                    false);
            // Beams and lamps have to start as opposites. BarrierLights compares only the beams
            // with the gate, so if both started on, the lamps would stay lit beside the beams
            // until the gate first opened.
            open.setActive(false);
            auto& lights = gate.addComponent<BarrierLights>();
            lights.barrier = &stop;
            lights.closedLook = &closed;
            lights.openLook = &open;
            warningStrip(*p, d, kAt - 2.5f, 1.0f);
            PatchKit::checkpointSlot(*p, {0.0f, d, -e + 3.0f});
            PatchKit::coinLine(*p, {{kAt + 2.0f, d}, {e, d}});
            return p;
        }};
}

// Three crates 2.4 wide stand at x = -2.6, 0 and 2.6, which leaves gaps of 0.2 that no car fits
// through. Each one shows its intact mesh, with eight loose pieces inside it, and gives its Box
// the splinters, the label and the pieces' bodies.
PatchInfo HazardPatches::boxWall() {
    const Vector3 size{PatchKit::kStripWidth, PatchKit::kDeck, 40.0f};
    return {"BoxWall", size, [size] {
                auto p = flat("BoxWall", size, 229u);
                const float d = PatchKit::deckY(size.y);
                const float e = size.z * 0.5f;
                constexpr float kAt = 6.0f;
                constexpr float kCrate = 2.4f;
                constexpr float kPiece = kCrate * 0.5f;
                // The meshes are built on the first call and shared by the crates from then on.
                // The bands are 0.06 larger than the crate, so they stand 0.03 out of its faces.
                static const auto crate =
                    MeshBuilder()
                        .setColor(Color::fromRgba8(190, 130, 70))
                        .box({}, {kCrate, kCrate, kCrate})
                        .setColor(Color::fromRgba8(120, 75, 40))
                        .box({0.0f, 0.0f, 0.0f}, {kCrate + 0.06f, 0.25f, kCrate + 0.06f})
                        .box({0.0f, 0.0f, 0.0f}, {0.25f, kCrate + 0.06f, kCrate + 0.06f})
                        .build();
                static const auto piece = MeshBuilder()
                                              .setColor(Color::fromRgba8(175, 120, 65))
                                              .box({}, {kPiece * 0.96f, kPiece * 0.96f, kPiece * 0.96f})
                                              .build();
                for (const float x : {-2.6f, 0.0f, 2.6f}) {
                    Entity& go = p->createChild("Crate");
                    go.transform().setLocalPosition({x, d + kCrate * 0.5f, kAt});
                    auto& box = go.addComponent<engine::BoxCollider>();
                    // Reaches ahead of the crate, so it bursts before the car touches a piece.
                    box.setSize({kCrate, kCrate, kCrate + 4.0f});
                    // With a depth of 6.4 and its centre at -2.0 the volume runs from -5.2 to 1.2.
                    // Its far face matches the crate's, and its near face is 4.0 ahead of the
                    // crate's own at -1.2.
                    box.setCenter({0.0f, 0.0f, -2.0f});
                    box.setIsTrigger(true);
                    auto& breakable = go.addComponent<Box>();
                    PatchKit::visual(go, "Intact", crate, Paint::Kerb);
                    Entity& shell = PatchKit::visual(go, "Splinters",
                                                     MeshBuilder().box({}, {kCrate, 0.15f, kCrate}).build(),
                                                     Paint::Bark, {0.0f, -kCrate * 0.5f + 0.08f, 0.0f});
                    shell.setActive(false);
                    Entity& label =
                        PatchKit::visual(go, "Label", MeshBuilder().box({}, {1.2f, 1.2f, 0.04f}).build(),
                                         Paint::Stripes, {0.0f, 0.0f, -kCrate * 0.5f - 0.04f});
                    breakable.rbMaincube = &shell;
                    breakable.part = &label;
                    // The low three bits of i choose the side on x, y and z, so the eight pieces
                    // fill the crate's corners: i = 5 gives (0.6, -0.6, 0.6). A piece is 1.152
                    // wide on a grid of 1.2, so neighbours keep 0.048 apart; bodies that
                    // overlapped would push each other away once freed.
                    for (int i = 0; i < 8; ++i) {
                        const Vector3 at{(i & 1 ? 0.5f : -0.5f) * kPiece, (i & 2 ? 0.5f : -0.5f) * kPiece,
                                         (i & 4 ? 0.5f : -0.5f) * kPiece};
                        Entity& bit = PatchKit::visual(go, "Piece", piece, Paint::Kerb, at);
                        bit.addComponent<engine::BoxCollider>().setSize(
                            {kPiece * 0.96f, kPiece * 0.96f, kPiece * 0.96f});
                        auto& rb = bit.addComponent<engine::RigidBody>();
                        rb.setMass(20.0f);
                        // Kinematic and without gravity, so the pieces keep the crate's shape
                        // while it stands.
                        rb.setIsKinematic(true);
                        rb.setUseGravity(false);
                        breakable.rb_objects.push_back(&rb);
                    }
                }
                PatchKit::checkpointSlot(*p, {0.0f, d, -e + 3.0f});
                PatchKit::coinLine(*p, {{-e + 6.0f, d}, {kAt - 4.0f, d}});
                return p;
            }};
}

// Hangs a crane over an ordinary jump patch. `gap` is static, so it is made once, outlives this
// call and needs no capture. Each run of the builder gets a patch from gap.prefab() and adds the
// crane to it.
PatchInfo HazardPatches::blockGap() {
    static const PatchInfo gap = JumpPatches::gap("BlockGap", 20.0f, 20.0f);
    return {gap.name, gap.size, [] {
                auto p = gap.prefab();
                const Vector3 size = gap.size;
                const float d = PatchKit::deckY(size.y);
                const float e = size.z * 0.5f;
                // The lip of a gap patch: its run-in and take-off ramp from the near end.
                const float lip = -e + 16.0f;
                // The ramp rises over the last 12 of those 16 units at 20 degrees, so the lip is
                // 12 * tan(20) = 4.37 above the deck and the blocks hang at d + 19.37. These
                // numbers repeat the shape of the jump patch and have to change with it.
                const float top = d + 12.0f * std::tan(20.0f * engine::math::kDeg2Rad);
                const float hang = top + 15.0f;
                MeshBuilder crane;
                // The towers run from the patch's underside at -size.y / 2 up to the beam's centre
                // at hang + 4.0; the box's centre is the mean of the two.
                for (const float side : {-1.0f, 1.0f}) {
                    crane.box({side * (kPostX + 1.0f), 0.5f * (hang + 4.0f + (-size.y * 0.5f)), lip + 10.0f},
                              {1.0f, hang + 4.0f + size.y * 0.5f, 1.0f});
                }
                PatchKit::visual(*p, "CraneTowers", crane.build(), Paint::Yellow);
                PatchKit::visual(*p, "CraneBeam",
                                 MeshBuilder().box({}, {(kPostX + 1.0f) * 2.0f + 1.0f, 1.0f, 20.0f}).build(),
                                 Paint::Stripes, {0.0f, hang + 4.0f, lip + 10.0f});
                // The blocks drop only once the car has crossed the lip, so they fall in behind it.
                Entity& trip = PatchKit::trigger(*p, "DropTrigger", {0.0f, top + 4.0f, lip + 2.0f},
                                                 {PatchKit::kRoadWidth, 8.0f, 1.0f});
                // The blocks hang 5, 10 and 15 past the lip under a beam 20 long. A cable fills
                // the space from a block's top at hang + 1.0 to the beam's centre. It belongs to
                // the patch and not to the block, so it stays up when the block drops.
                for (const float along : {5.0f, 10.0f, 15.0f}) {
                    Entity& block =
                        PatchKit::visual(*p, "Block", MeshBuilder().box({}, {3.0f, 2.0f, 3.0f}).build(),
                                         Paint::Concrete, {0.0f, hang, lip + along});
                    block.addComponent<engine::BoxCollider>().setSize({3.0f, 2.0f, 3.0f});
                    auto& rb = block.addComponent<engine::RigidBody>();
                    rb.setMass(800.0f);
                    rb.setIsKinematic(true);
                    PatchKit::visual(*p, "Cable", MeshBuilder().cylinder({}, 0.08f, 3.0f, 6).build(),
                                     Paint::Steel, {0.0f, hang + 2.5f, lip + along});
                    // The sensor carries one `fall` for each block, so a single crossing reaches
                    // all three.
                    trip.addComponent<fall>().box = &block;
                }
                return p;
            }};
}

// Bollards bar the road until a car reaches the sensor at z = 8 - 22 = -14. Blocks 1.1 wide at a
// spacing of 1.5 leave gaps of 0.4, too narrow for a car. The checkpoint at -22 comes before the
// sensor, so a car put back there crosses it again.
PatchInfo HazardPatches::blockers() {
    const Vector3 size{PatchKit::kStripWidth, PatchKit::kDeck, 50.0f};
    return {"Blockers", size, [size] {
                auto p = flat("Blockers", size, 233u);
                const float d = PatchKit::deckY(size.y);
                const float e = size.z * 0.5f;
                constexpr float kAt = 8.0f;
                // A slot's z points down, so the closed position is negative. Taking the height
                // from it keeps a raised block standing exactly on the road.
                constexpr float kTall = -RoadBlockerScript::kClosedZ;
                static const auto bollard =
                    MeshBuilder().box({0.0f, 0.0f, kTall * 0.5f}, {1.1f, 1.1f, kTall}).build();
                PatchKit::visual(*p, "Slots",
                                 MeshBuilder().box({}, {PatchKit::kRoadWidth, 0.03f, 1.6f}).build(),
                                 Paint::Steel, {0.0f, d + 0.015f, kAt});
                Entity& strip = p->createChild("RoadBlocker");
                auto& blocker = strip.addComponent<RoadBlockerScript>();
                for (const float x : {-3.0f, -1.5f, 0.0f, 1.5f, 3.0f}) {
                    // Each slot's z points down into the road: closed blocks stand out of it, open ones
                    // sink flush.
                    Entity& slot = strip.createChild("BlockSlot");
                    slot.transform().setLocalPosition({x, d, kAt});
                    slot.transform().setLocalRotation(engine::Quaternion::euler(90.0f, 0.0f, 0.0f));
                    // The block starts at the slot's origin and fills z = 0 to kTall, down inside
                    // the road, so here it is sunk flush. Moved to kClosedZ it fills -kTall to 0
                    // and stands its full height above the deck. The collider below has the same
                    // offset and must keep to the mesh.
                    Entity& block = PatchKit::visual(slot, "Block", bollard, Paint::Stripes);
                    auto& c = block.addComponent<engine::BoxCollider>();
                    c.setSize({1.1f, 1.1f, kTall});
                    c.setCenter({0.0f, 0.0f, kTall * 0.5f});
                    blocker._blocks.push_back(&block);
                }
                Entity& ahead = PatchKit::trigger(*p, "BlockerSensor", {0.0f, d + 2.0f, kAt - 22.0f},
                                                  {PatchKit::kRoadWidth, 4.0f, 2.0f});
                // A car sensor rather than a tag trigger: the opponent's copy must open for it too.
                auto& sensed = ahead.addComponent<HurdleDetect>();
                const engine::Ref<RoadBlockerScript> strip_ = &blocker;
                sensed._eventOnTriggerEnter.addListener([strip_] {
                    if (RoadBlockerScript* b = strip_.get()) {
                        b->OpenBlocks();
                    }
                });
                warningStrip(*p, d, kAt - 22.0f, 2.0f);
                PatchKit::checkpointSlot(*p, {0.0f, d, -e + 3.0f});
                PatchKit::coinLine(*p, {{kAt - 20.0f, d}, {kAt - 2.0f, d}});
                return p;
            }};
}

// The two gates work differently: the first has a tweener on each wing, handed to Enterance, while
// the second is given whole to OpenGate. The second's latch is at z = 18 - 26 = -8, before the
// first gate at -4, so it is called open while the car still has the first one ahead.
PatchInfo HazardPatches::swingGates() {
    const Vector3 size{PatchKit::kStripWidth, PatchKit::kDeck, 60.0f};
    return {
        "SwingGates", size, [size] {
            auto p = flat("SwingGates", size, 239u);
            const float d = PatchKit::deckY(size.y);
            const float e = size.z * 0.5f;
            constexpr float kFirst = -4.0f;
            constexpr float kSecond = 18.0f;
            constexpr float kHalf = PatchKit::kRoadWidth * 0.5f;
            static const auto wing = MeshBuilder()
                                         .setColor(Color::fromRgba8(225, 40, 40))
                                         .box({0.0f, 0.0f, 0.0f}, {kHalf, 2.0f, 0.2f})
                                         .setColor(Color::fromRgba8(245, 245, 245))
                                         .box({0.0f, 0.0f, 0.0f}, {kHalf * 0.6f, 0.5f, 0.24f})
                                         .build();
            // A pair of wings hinged at the kerbs, each reaching to the middle of the road.
            auto pair = [&](Entity& gate) {
                // The left wing is created first, and the loop that adds the tweeners relies on
                // that order. The panel is shifted half a wing towards the middle, so turning the
                // hinge swings it about its kerb end.
                for (const float side : {-1.0f, 1.0f}) {
                    Entity& hinge = gate.createChild(side < 0.0f ? "WingLeft" : "WingRight");
                    hinge.transform().setLocalPosition({side * kHalf, 1.2f, 0.0f});
                    PatchKit::visual(hinge, "Panel", wing, Paint::Kerb, {-side * kHalf * 0.5f, 0.0f, 0.0f});
                }
            };
            Entity& first = p->createChild("EntranceGate");
            first.transform().setLocalPosition({0.0f, d, kFirst});
            pair(first);
            // The portal is attached to the patch and not to the gate, so the gate's children stay
            // the two wings that the loop below goes through.
            portal(*p, d, kFirst, 4.0f, nullptr);
            // The trigger runs from well ahead to just past the gate: the wings open as a car comes
            // and close behind it once it has left.
            Entity& zone = PatchKit::trigger(*p, "GateZone", {0.0f, d + 2.0f, kFirst - 14.0f},
                                             {PatchKit::kRoadWidth, 4.0f, 30.0f});
            // The zone is centred at -18 and 30 long, so it runs from -33, which is 3 before the
            // patch begins, to -3, which is 1 past the gate.
            auto& entrance = zone.addComponent<Enterance>();
            for (std::size_t i = 0; i < first.childCount(); ++i) {
                auto& tw = first.child(i)->addComponent<engine::RotationTweener>();
                // The wings mirror each other, so opposite angles swing both to the same side of
                // the gate.
                tw.to = {0.0f, i == 0 ? 100.0f : -100.0f, 0.0f};
                tw.duration = 0.45f;
                // Disabled at first, or the wings would swing as soon as the patch came into play.
                tw.setEnabled(false);
                entrance.enterancegate.push_back(&tw);
            }
            Entity& flag = PatchKit::visual(
                *p, "Banner", MeshBuilder().box({}, {kPostX * 2.0f - 1.0f, 0.9f, 0.08f}).build(), Paint::Red,
                {0.0f, d + 3.4f, kFirst - 0.7f});
            // Rocks the banner about z between -4 and 4 degrees. It starts disabled like the
            // wings, and activtween on the same zone holds it.
            auto& wave = flag.addComponent<engine::RotationTweener>();
            wave.from = {0.0f, 0.0f, -4.0f};
            wave.to = {0.0f, 0.0f, 4.0f};
            wave.duration = 0.6f;
            wave.style = engine::Tweener::Style::PingPong;
            wave.setEnabled(false);
            zone.addComponent<activtween>().tp = &wave;

            Entity& second = p->createChild("OnceGate");
            second.transform().setLocalPosition({0.0f, d, kSecond});
            pair(second);
            portal(*p, d, kSecond, 4.0f, nullptr);
            Entity& latch = PatchKit::trigger(*p, "GateLatch", {0.0f, d + 2.0f, kSecond - 26.0f},
                                              {PatchKit::kRoadWidth, 4.0f, 2.0f});
            auto& once = latch.addComponent<TriggerSystemLoc>();
            const engine::Ref<TriggerSystemLoc> self = &once;
            const engine::Ref<Entity> gate = &second;
            // The sensor and the gate are separate objects, so both Refs are tested. OpenGate gets
            // the transform that both wings hang from.
            once._triggerEnetrEvt.addListener([self, gate] {
                if (self && gate) {
                    self->OpenGate(gate->transform());
                }
            });
            PatchKit::checkpointSlot(*p, {0.0f, d, -e + 3.0f});
            PatchKit::coinLine(*p, {{kFirst + 2.0f, d}, {kSecond - 2.0f, d}});
            return p;
        }};
}

// A car lights the fuse at z = -10, and about 1.0 s later the blast sweeps z -1 to 9 for 0.4 s.
// From the sensor's near face at -11 to the far end of the sweep is 20 units, so a car that
// averages much less than 20 units a second is not through in time.
PatchInfo HazardPatches::bomb() {
    const Vector3 size{PatchKit::kStripWidth, PatchKit::kDeck, 40.0f};
    return {
        "Bomb", size, [size] {
            auto p = flat("Bomb", size, 241u);
            const float d = PatchKit::deckY(size.y);
            const float e = size.z * 0.5f;
            constexpr float kAt = 4.0f;
            constexpr float kBlastSeconds = 0.4f;
            const float x = kPostX + 1.0f;
            Entity& site = p->createChild("BombSite");
            // The site stands on the patch's underside beside the road, and its children count
            // their heights from there. The crates end at 1.4, which is where the sphere, centred
            // at 2.2 with a radius of 0.8, begins.
            site.transform().setLocalPosition({x, -size.y * 0.5f, kAt});
            PatchKit::visual(site, "Crates",
                             MeshBuilder().box({0.0f, 0.7f, 0.0f}, {1.8f, 1.4f, 1.8f}).build(), Paint::Bark);
            Entity& device = site.createChild("BombModel");
            PatchKit::visual(device, "Shell", MeshBuilder().sphere({0.0f, 2.2f, 0.0f}, 0.8f, 16, 10).build(),
                             Paint::Steel);
            PatchKit::visual(device, "Fuse",
                             MeshBuilder().cylinder({0.0f, 3.2f, 0.0f}, 0.08f, 0.5f, 6).build(),
                             Paint::Yellow);
            Entity& light = device.createChild("Light");
            light.transform().setLocalPosition({0.0f, 3.5f, 0.0f});
            light.addComponent<engine::MeshRenderer>(MeshBuilder().sphere({}, 0.14f, 8, 6).build(),
                                                     glow(Color::fromRgba8(255, 60, 40)), false);
            Entity& blast = explosion(site, {0.0f, 2.2f, 0.0f});
            blast.addComponent<ShakeOnShow>();
            // The blast sweeps the road beside the bomb for a moment: a car that is through by then, or
            // still short of it, is spared; one that dawdles past the lit fuse is wrecked.
            Entity& wave = blast.createChild("BlastWave");
            wave.setTag("Explosive");
            // Undoes the offsets of the site and the blast: -x leads back to the middle of the
            // road, and taking off the blast's height of -size.y / 2 + 2.2 leaves the centre at d
            // + 1.5. At 3.0 high, the volume then stands on the deck.
            wave.transform().setLocalPosition({-x, d + 1.5f - (-size.y * 0.5f + 2.2f), 0.0f});
            auto& reach = wave.addComponent<engine::BoxCollider>();
            reach.setSize({PatchKit::kRoadWidth + 2.0f, 3.0f, 10.0f});
            reach.setIsTrigger(true);
            // The wave is a child of the blast, which starts inactive, so its short time does not
            // begin before the explosion shows.
            wave.addComponent<DisableMe>().time = kBlastSeconds;
            // The fuse is lit by a passing car: the timer starts when its object wakes.
            Entity& timer = site.createChild("Timer");
            auto& fuse = timer.addComponent<bombexplosionscript>();
            fuse.Target = &device;
            fuse.ExpParticle = &blast;
            fuse.TimeToInstantiateParticle = 1.0f;
            timer.setActive(false);
            Entity& ahead = PatchKit::trigger(*p, "FuseSensor", {0.0f, d + 2.0f, kAt - 14.0f},
                                              {PatchKit::kRoadWidth, 4.0f, 2.0f});
            // Only the player's own run lights a fuse; the opponent's copy would tick in the player's ears.
            ahead.addComponent<Enemy_Coins>();
            auto& lit = ahead.addComponent<TriggerSystemLoc>();
            const engine::Ref<Entity> start = &timer;
            lit._triggerEnetrEvt.addListener([start] {
                // The activeSelf test keeps another contact from starting the ticking sound again
                // while the timer is on.
                if (start && !start->activeSelf()) {
                    start->setActive(true);
                    CarContact::play(&SoundManager::_as_BombTickingSound);
                }
            });
            PatchKit::checkpointSlot(*p, {0.0f, d, -e + 3.0f});
            PatchKit::coinLine(*p, {{-e + 4.0f, d}, {e, d}});
            return p;
        }};
}

// Two sensors drive two separate things: the one at z = -18 starts the hammer and the one at -10
// the jaws. The checkpoint is squeezed in at -19, 1 unit from the patch's near end, to come before
// the hammer's sensor.
PatchInfo HazardPatches::crashMachine() {
    const Vector3 size{PatchKit::kStripWidth, PatchKit::kDeck, 40.0f};
    return {
        "CrashMachine", size, [size] {
            auto p = flat("CrashMachine", size, 251u);
            const float d = PatchKit::deckY(size.y);
            const float e = size.z * 0.5f;
            constexpr float kAt = 6.0f;
            const Vector3 head{6.8f, 1.0f, 3.0f};
            portal(*p, d, kAt - 2.0f, 9.0f, "CRASH");
            portal(*p, d, kAt + 2.0f, 9.0f, nullptr);
            Entity& machine = p->createChild("Machine");
            machine.transform().setLocalPosition({0.0f, d, kAt});
            // The hammer is a press of its own: it slams down to the road, so it wrecks whatever car is
            // under it, and rises slowly enough to be timed. Its sensor lies within the patch and past
            // its checkpoint, so a car revived there starts the hammer too.
            crusher(*p, "HammerTrigger", {0.0f, d, kAt}, head, kAt - 24.0f, 0.35f);
            // Jaws start out wide and close in beside the road when the machine is called back.
            static const auto jaw = MeshBuilder().box({}, {0.6f, 2.4f, 3.6f}).build();
            // Positions are relative to the machine, whose origin is on the deck, so jaws 2.4 high
            // centred at 1.2 stand on it.
            Entity& left = PatchKit::visual(machine, "JawLeft", jaw, Paint::Stripes, {-6.5f, 1.2f, 0.0f});
            Entity& right = PatchKit::visual(machine, "JawRight", jaw, Paint::Stripes, {6.5f, 1.2f, 0.0f});
            auto& crash = machine.addComponent<CrashCarMachine>();
            crash._obj1 = &left;
            crash._obj2 = &right;
            Entity& ahead = PatchKit::trigger(*p, "MachineSensor", {0.0f, d + 2.0f, kAt - 16.0f},
                                              {PatchKit::kRoadWidth, 4.0f, 2.0f});
            auto& detect = ahead.addComponent<HurdleDetect>();
            const engine::Ref<CrashCarMachine> self = &crash;
            detect._eventOnTriggerEnter.addListener([self] {
                if (CrashCarMachine* m = self.get()) {
                    m->startMachine();
                    m->Return();
                }
            });
            // The paint is 4.0 long under a hammer of 3.0, so it shows 0.5 before and behind it.
            warningStrip(*p, d, kAt, 4.0f);
            PatchKit::checkpointSlot(*p, {0.0f, d, -e + 1.0f});
            PatchKit::coinLine(*p, {{-e + 6.0f, d}, {e, d}});
            return p;
        }};
}

} // namespace game
