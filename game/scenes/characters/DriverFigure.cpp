/*
 * Builds driver figures out of boxes, spheres and cylinders, and makes the animation clips that
 * move one of the two kinds. A look index picks a row of colours, small functions turn that row
 * into one mesh per limb, and part() hangs each mesh on its own entity, so turning the entity
 * bends the limb at its joint. build() makes the simpler figure with one-piece legs and forearms
 * and gives it the shared controller; buildJointed() splits the limbs further and leaves animation
 * to its caller. The clips find joints by path, so the entity names in build() and the path
 * constants have to change together.
 */
#include "game/scenes/characters/DriverFigure.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Entity.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace game {

using engine::AnimationClip;
using engine::Color;
using engine::Entity;
using engine::MeshBuilder;
using engine::Vector3;

namespace {

// Colours of one driver, one row per index in kLooks.
struct Look {
    Color suit;
    Color trim;
    // Helmet shell only; the strip on top takes the trim colour and the visor is the same for all
    // looks.
    Color helmet;
    // Shows only at the neck, since gloves, boots and helmet cover the rest.
    Color skin;
};

// Bold suits with a contrasting trim, so each driver reads at a glance on a phone.
constexpr std::array<Look, DriverFigure::kLookCount> kLooks{{
    {Color::fromHex(0xE8322EFF), Color::fromHex(0xFFFFFFFF), Color::fromHex(0xFFD21FFF),
     Color::fromHex(0xF2C29BFF)},
    {Color::fromHex(0x2E7BFFFF), Color::fromHex(0xFFD21FFF), Color::fromHex(0xFFFFFFFF),
     Color::fromHex(0xE9B48AFF)},
    {Color::fromHex(0x23B04BFF), Color::fromHex(0x11243AFF), Color::fromHex(0xF7F7F7FF),
     Color::fromHex(0xB97D56FF)},
    {Color::fromHex(0xFF8FC8FF), Color::fromHex(0x3A1E5CFF), Color::fromHex(0x9A4DFFFF),
     Color::fromHex(0xF5D0B0FF)},
    {Color::fromHex(0x1B1F2AFF), Color::fromHex(0xFF6A00FF), Color::fromHex(0xFF6A00FF),
     Color::fromHex(0xE3A983FF)},
    {Color::fromHex(0x7A3CFFFF), Color::fromHex(0x31E0C8FF), Color::fromHex(0x31E0C8FF),
     Color::fromHex(0x8D5A3BFF)},
    {Color::fromHex(0xFFB300FF), Color::fromHex(0x1B1F2AFF), Color::fromHex(0x1B1F2AFF),
     Color::fromHex(0x6B4229FF)},
    {Color::fromHex(0x00B5D8FF), Color::fromHex(0xFFFFFFFF), Color::fromHex(0xE8322EFF),
     Color::fromHex(0xF2C29BFF)},
    {Color::fromHex(0xF4F4F4FF), Color::fromHex(0x2E7BFFFF), Color::fromHex(0x2E7BFFFF),
     Color::fromHex(0xA8704BFF)},
    {Color::fromHex(0xB0102FFF), Color::fromHex(0xFFD21FFF), Color::fromHex(0x1B1F2AFF),
     Color::fromHex(0xEDBF98FF)},
}};

// The visor, boots and gloves keep these colours whatever the look.
constexpr Color kVisor = Color::fromHex(0x18263CFF);
constexpr Color kBoot = Color::fromHex(0x23232BFF);
constexpr Color kGlove = Color::fromHex(0x2B2B33FF);

// Joints of the figure, by path from the animated root.
constexpr const char* kHips = "Hips";
// Each path repeats the names and nesting that build() gives its entities. The legs have no path:
// no clip keys them, so they ride rigidly on the hips.
constexpr const char* kSpine = "Hips/Spine";
constexpr const char* kHead = "Hips/Spine/Head";
constexpr const char* kLeftArm = "Hips/Spine/LeftArm";
constexpr const char* kRightArm = "Hips/Spine/RightArm";
constexpr const char* kLeftForearm = "Hips/Spine/LeftArm/LeftForearm";
constexpr const char* kRightForearm = "Hips/Spine/RightArm/RightForearm";

// Height of the hip joint above the figure's root. The position keys hold absolute heights, so the
// clips and build() share this value to agree on where the figure stands.
constexpr float kHipHeight = 0.95f;
// Arms hang a little away from the body; a positive roll lifts the right arm outwards.
constexpr float kArmHang = 6.0f;

// The colours are set in the meshes, so one white material serves every part of every figure. A
// change made to it would reach all of them.
std::shared_ptr<engine::Material> bodyMaterial() {
    static const auto material = [] {
        auto m = std::make_shared<engine::Material>(engine::Material::Shader::Lit, Color::white());
        m->setFloat("_Glossiness", 0.45f);
        return m;
    }();
    return material;
}

// Adds one limb below its parent limb. The position is the joint's place in the parent's frame and
// the mesh is modelled around that joint, so a rotation swings the limb about it. The returned
// entity is what the next limb down hangs from.
Entity& part(Entity& parent, const std::string& name, Vector3 at, const MeshBuilder& mesh) {
    Entity& go = parent.createChild(name);
    go.transform().setLocalPosition(at);
    go.addComponent<engine::MeshRenderer>(mesh.build(), bodyMaterial());
    return go;
}

MeshBuilder pelvis(const Look& look) {
    MeshBuilder b;
    b.setColor(look.suit).box({0, 0, 0}, {0.38f, 0.2f, 0.24f});
    // The belt is 2 cm wider and deeper than the pelvis box, so it stands out 1 cm on each side
    // instead of lying inside it.
    b.setColor(look.trim).box({0, 0.09f, 0}, {0.4f, 0.05f, 0.26f});
    return b;
}

// A whole leg in one piece, for the figure whose knees don't bend. It hangs from the hip joint:
// the suit box runs from -0.02 to -0.82, and the boot takes over there and ends at -0.94.
MeshBuilder leg(const Look& look) {
    MeshBuilder b;
    b.setColor(look.suit).box({0, -0.42f, 0}, {0.15f, 0.8f, 0.17f});
    // Wider than the leg by 1 cm but thin from front to back, so it shows only as a stripe down
    // either side.
    b.setColor(look.trim).box({0, -0.42f, 0.0f}, {0.16f, 0.8f, 0.04f});
    b.setColor(kBoot).box({0, -0.88f, 0.05f}, {0.17f, 0.12f, 0.3f});
    return b;
}

// The origin is the waist, so a spine rotation leans the whole upper body, with the head and arms
// that hang from it.
MeshBuilder torso(const Look& look) {
    MeshBuilder b;
    b.setColor(look.suit).box({0, 0.27f, 0}, {0.44f, 0.52f, 0.26f});
    // A racing stripe down the front and a collar.
    b.setColor(look.trim).box({0, 0.27f, 0.12f}, {0.1f, 0.52f, 0.04f});
    b.setColor(look.trim).box({0, 0.53f, 0}, {0.26f, 0.06f, 0.2f});
    b.setColor(look.skin).cylinder({0, 0.59f, 0}, 0.06f, 0.08f, 10);
    return b;
}

// The origin is the neck joint and the shell's centre lies 0.14 above it, so a nod swings the
// helmet about the neck rather than its own middle.
MeshBuilder helmet(const Look& look) {
    MeshBuilder b;
    b.setColor(look.helmet).sphere({0, 0.14f, 0}, 0.18f, 18, 12);
    b.setColor(look.trim).box({0, 0.3f, 0}, {0.05f, 0.04f, 0.34f});
    // Its front face is at 0.13 + 0.05 = 0.18, level with the foremost point of the shell, so the
    // visor shows where the sphere curves away to the sides.
    b.setColor(kVisor).box({0, 0.13f, 0.13f}, {0.28f, 0.1f, 0.1f});
    return b;
}

// The ball sits on the shoulder joint and keeps it covered at any arm angle. The sleeve ends at
// -0.3, where both builders put the elbow.
MeshBuilder upperArm(const Look& look) {
    MeshBuilder b;
    b.setColor(look.trim).sphere({0, 0, 0}, 0.075f, 10, 8);
    b.setColor(look.suit).box({0, -0.15f, 0}, {0.11f, 0.3f, 0.12f});
    return b;
}

// Sleeve and glove in one mesh, for the figure without a wrist joint.
MeshBuilder forearm(const Look& look) {
    MeshBuilder b;
    b.setColor(look.suit).box({0, -0.13f, 0}, {0.1f, 0.26f, 0.11f});
    b.setColor(kGlove).sphere({0, -0.3f, 0}, 0.065f, 10, 8);
    return b;
}

// Upper half of the split leg; it ends at -0.42, where buildJointed() places the knee.
MeshBuilder thigh(const Look& look) {
    MeshBuilder b;
    b.setColor(look.suit).box({0, -0.21f, 0}, {0.15f, 0.42f, 0.17f});
    b.setColor(look.trim).box({0, -0.21f, 0.0f}, {0.16f, 0.42f, 0.04f});
    return b;
}

// Runs from the knee to -0.4, where the foot joint sits.
MeshBuilder shin(const Look& look) {
    MeshBuilder b;
    b.setColor(look.suit).box({0, -0.2f, 0}, {0.14f, 0.4f, 0.16f});
    return b;
}

// Modelled from the ankle: the box reaches 0.2 forward and 0.1 back, so the toes point along +z.
MeshBuilder boot() {
    MeshBuilder b;
    b.setColor(kBoot).box({0, -0.04f, 0.05f}, {0.17f, 0.12f, 0.3f});
    return b;
}

// The same box as in forearm() but without the glove, which is a separate entity on the jointed
// figure.
MeshBuilder sleeve(const Look& look) {
    MeshBuilder b;
    b.setColor(look.suit).box({0, -0.13f, 0}, {0.1f, 0.26f, 0.11f});
    return b;
}

// The wrist is at -0.26 and the ball 0.04 below it, which puts the glove at -0.3 from the elbow,
// just as in forearm().
MeshBuilder glove() {
    MeshBuilder b;
    b.setColor(kGlove).sphere({0, -0.04f, 0}, 0.065f, 10, 8);
    return b;
}

// One joint's keys in a pose. Every pose keys every joint, so a pose never leaves a limb where the
// one before put it.
struct Channel {
    const char* path;
    AnimationClip::TransformProperty property;
    // Refers to a temporary array that lives only until the clip() call's full expression ends, so
    // a Channel must not be kept beyond it.
    std::initializer_list<AnimationClip::VectorKey> keys;
};

// Gathers the channels into one clip. The length isn't derived from the keys: each caller has to
// end its keys at the length it passes, as idle() does with 2.4.
std::shared_ptr<const AnimationClip> clip(std::string name, float length, bool loop,
                                          std::initializer_list<Channel> channels) {
    auto c = std::make_shared<AnimationClip>(std::move(name), length, loop);
    for (const Channel& ch : channels) {
        c->animate(ch.path, ch.property, ch.keys);
    }
    return c;
}

constexpr auto kPos = AnimationClip::TransformProperty::LocalPosition;
constexpr auto kRot = AnimationClip::TransformProperty::LocalEulerAngles;
constexpr Vector3 kStand{0, kHipHeight, 0};

std::shared_ptr<const AnimationClip> idle() {
    // The first and last keys of every channel are equal, so the loop closes without a jump. In
    // between, the hips sink 1.5 cm and the head turns 6 degrees to either side.
    return clip("idle", 2.4f, true,
                {{kHips, kPos, {{0, kStand}, {1.2f, {0, kHipHeight - 0.015f, 0}}, {2.4f, kStand}}},
                 {kHips, kRot, {{0, {}}, {2.4f, {}}}},
                 {kSpine, kRot, {{0, {}}, {1.2f, {3, 0, 0}}, {2.4f, {}}}},
                 {kHead, kRot, {{0, {0, -6, 0}}, {1.2f, {0, 6, 0}}, {2.4f, {0, -6, 0}}}},
                 {kLeftArm, kRot, {{0, {0, 0, -kArmHang}}, {2.4f, {0, 0, -kArmHang}}}},
                 {kRightArm, kRot, {{0, {0, 0, kArmHang}}, {2.4f, {0, 0, kArmHang}}}},
                 {kLeftForearm, kRot, {{0, {-10, 0, 0}}, {2.4f, {-10, 0, 0}}}},
                 {kRightForearm, kRot, {{0, {-10, 0, 0}}, {2.4f, {-10, 0, 0}}}}});
}

// The right hand goes up and waves at the player.
std::shared_ptr<const AnimationClip> wave() {
    // The right arm stays raised at 150 degrees from 0.3 to 1.5 s while the forearm alone does the
    // waving, swinging between 20 and -25 every 0.2 s. The head turns 10 degrees against the hips'
    // -12, so the face stays almost forward. Both ends match the idle's arm angles, which keeps
    // the blend back small.
    return clip(
        "anim1", 1.8f, false,
        {{kHips, kPos, {{0, kStand}, {1.8f, kStand}}},
         {kHips, kRot, {{0, {}}, {0.3f, {0, -12, 0}}, {1.5f, {0, -12, 0}}, {1.8f, {}}}},
         {kSpine, kRot, {{0, {}}, {0.3f, {0, 0, -6}}, {1.5f, {0, 0, -6}}, {1.8f, {}}}},
         {kHead, kRot, {{0, {}}, {0.3f, {0, 10, 4}}, {1.5f, {0, 10, 4}}, {1.8f, {}}}},
         {kLeftArm, kRot, {{0, {0, 0, -kArmHang}}, {1.8f, {0, 0, -kArmHang}}}},
         {kRightArm,
          kRot,
          {{0, {0, 0, kArmHang}}, {0.3f, {0, 0, 150}}, {1.5f, {0, 0, 150}}, {1.8f, {0, 0, kArmHang}}}},
         {kLeftForearm, kRot, {{0, {-10, 0, 0}}, {1.8f, {-10, 0, 0}}}},
         {kRightForearm,
          kRot,
          {{0, {-10, 0, 0}},
           {0.3f, {0, 0, 20}},
           {0.5f, {0, 0, -25}},
           {0.7f, {0, 0, 20}},
           {0.9f, {0, 0, -25}},
           {1.1f, {0, 0, 20}},
           {1.3f, {0, 0, -25}},
           {1.5f, {0, 0, 0}},
           {1.8f, {-10, 0, 0}}}}});
}

// Both fists in the air with two little hops.
std::shared_ptr<const AnimationClip> cheer() {
    // Top and bottom of the hops, 16 cm above and 6 cm below standing height. They move the hips
    // and with them the entire figure, as the legs have no keys of their own.
    const Vector3 up{0, kHipHeight + 0.16f, 0};
    const Vector3 crouch{0, kHipHeight - 0.06f, 0};
    return clip(
        "anim2", 1.6f, false,
        {{kHips,
          kPos,
          {{0, kStand},
           {0.2f, crouch},
           {0.45f, up},
           {0.7f, crouch},
           {0.95f, up},
           {1.2f, crouch},
           {1.6f, kStand}}},
         {kHips, kRot, {{0, {}}, {1.6f, {}}}},
         {kSpine, kRot, {{0, {}}, {0.45f, {-8, 0, 0}}, {1.2f, {-8, 0, 0}}, {1.6f, {}}}},
         {kHead, kRot, {{0, {}}, {0.45f, {-15, 0, 0}}, {1.2f, {-15, 0, 0}}, {1.6f, {}}}},
         {kLeftArm,
          kRot,
          {{0, {0, 0, -kArmHang}}, {0.3f, {0, 0, -160}}, {1.3f, {0, 0, -160}}, {1.6f, {0, 0, -kArmHang}}}},
         {kRightArm,
          kRot,
          {{0, {0, 0, kArmHang}}, {0.3f, {0, 0, 160}}, {1.3f, {0, 0, 160}}, {1.6f, {0, 0, kArmHang}}}},
         {kLeftForearm,
          kRot,
          {{0, {-10, 0, 0}}, {0.3f, {0, 0, -20}}, {1.3f, {0, 0, -20}}, {1.6f, {-10, 0, 0}}}},
         {kRightForearm,
          kRot,
          {{0, {-10, 0, 0}}, {0.3f, {0, 0, 20}}, {1.3f, {0, 0, 20}}, {1.6f, {-10, 0, 0}}}}});
}

// A full twirl on the spot with the arms out, finished with hands on hips.
std::shared_ptr<const AnimationClip> twirl() {
    // The hips turn to 360 within the first second and then hold it. Keying them back to 0 would
    // unwind the twirl, while 360 already faces the same way as the idle's 0. The arms are out at
    // 85 degrees for the spin, then drop to 35 with the forearms bent 80 inwards, mirrored in sign
    // for left and right.
    return clip(
        "anim3", 1.8f, false,
        {{kHips, kPos, {{0, kStand}, {0.5f, {0, kHipHeight + 0.05f, 0}}, {1.0f, kStand}, {1.8f, kStand}}},
         {kHips, kRot, {{0, {}}, {1.0f, {0, 360, 0}}, {1.8f, {0, 360, 0}}}},
         {kSpine, kRot, {{0, {}}, {1.2f, {0, 0, 0}}, {1.4f, {0, 0, 5}}, {1.8f, {}}}},
         {kHead, kRot, {{0, {}}, {1.2f, {}}, {1.4f, {-8, -10, 0}}, {1.8f, {}}}},
         {kLeftArm,
          kRot,
          {{0, {0, 0, -kArmHang}},
           {0.25f, {0, 0, -85}},
           {0.9f, {0, 0, -85}},
           {1.2f, {0, 0, -35}},
           {1.6f, {0, 0, -35}},
           {1.8f, {0, 0, -kArmHang}}}},
         {kRightArm,
          kRot,
          {{0, {0, 0, kArmHang}},
           {0.25f, {0, 0, 85}},
           {0.9f, {0, 0, 85}},
           {1.2f, {0, 0, 35}},
           {1.6f, {0, 0, 35}},
           {1.8f, {0, 0, kArmHang}}}},
         {kLeftForearm,
          kRot,
          {{0, {-10, 0, 0}}, {0.9f, {0, 0, 0}}, {1.2f, {0, 0, 80}}, {1.6f, {0, 0, 80}}, {1.8f, {-10, 0, 0}}}},
         {kRightForearm,
          kRot,
          {{0, {-10, 0, 0}},
           {0.9f, {0, 0, 0}},
           {1.2f, {0, 0, -80}},
           {1.6f, {0, 0, -80}},
           {1.8f, {-10, 0, 0}}}}});
}

// Each pose becomes a state named after its clip. The transitions only lead out of the poses, so
// starting one is left to whoever drives the animator, by the names "anim1" to "anim3".
std::shared_ptr<engine::AnimatorController> makeController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimatorLayer& base = controller->baseLayer();
    base.addState("idle", idle());
    for (const auto& pose : {wave(), cheer(), twirl()}) {
        base.addState(pose->name(), pose);
        // Exit time 1 lets the pose play to its end before a quarter-second blend into the idle;
        // no parameter is involved.
        base.addTransition(pose->name(), "idle").setExitTime(1.0f).setDuration(0.25f);
    }
    base.setDefaultState("idle");
    return controller;
}

} // namespace

// Made on the first call and kept for the rest of the program. It is handed out as const because
// all figures built by build() share it.
std::shared_ptr<const engine::AnimatorController> DriverFigure::controller() {
    static const std::shared_ptr<const engine::AnimatorController> shared = makeController();
    return shared;
}

Entity& DriverFigure::build(Entity& parent, std::string name, std::size_t look) {
    // An index past the table wraps, so look 12 gets row 12 % 10 = 2.
    const Look& l = kLooks[look % kLookCount];
    Entity& root = parent.createChild(std::move(name));
    // The root stays at the parent's origin and the hips carry the height, which leaves the root
    // free to be placed without disturbing the keyed hip position.
    Entity& hips = part(root, "Hips", kStand, pelvis(l));
    part(hips, "LeftLeg", {-0.1f, -0.04f, 0}, leg(l));
    part(hips, "RightLeg", {0.1f, -0.04f, 0}, leg(l));
    Entity& spine = part(hips, "Spine", {0, 0.1f, 0}, torso(l));
    part(spine, "Head", {0, 0.62f, 0}, helmet(l));
    for (const float side : {-1.0f, 1.0f}) {
        // Negative x is the figure's left: side -1 puts the left shoulder at -0.29, side 1 the
        // right one at 0.29.
        const bool right = side > 0;
        Entity& arm = part(spine, right ? "RightArm" : "LeftArm", {side * 0.29f, 0.48f, 0}, upperArm(l));
        part(arm, right ? "RightForearm" : "LeftForearm", {0, -0.3f, 0}, forearm(l));
    }
    // Comes after the limbs, as the clips address them by path from this root.
    root.addComponent<engine::Animator>().setController(controller());
    return root;
}

// Here the hips sit at the root's origin, not at standing height, so the caller places the figure
// by its hips. SeatedDriver's clips and rig and DriverRagdoll look the limbs up by the names given
// here, so a rename has to be made there too.
Entity& DriverFigure::buildJointed(Entity& parent, std::string name, std::size_t look) {
    const Look& l = kLooks[look % kLookCount];
    Entity& root = parent.createChild(std::move(name));
    Entity& hips = part(root, "Hips", {}, pelvis(l));
    Entity& spine = part(hips, "Spine", {0, 0.1f, 0}, torso(l));
    part(spine, "Head", {0, 0.62f, 0}, helmet(l));
    for (const float side : {-1.0f, 1.0f}) {
        const std::string s = side > 0 ? "Right" : "Left";
        Entity& arm = part(spine, s + "UpperArm", {side * 0.29f, 0.48f, 0}, upperArm(l));
        Entity& fore = part(arm, s + "LowerArm", {0, -0.3f, 0}, sleeve(l));
        part(fore, s + "Hand", {0, -0.26f, 0}, glove());
        Entity& upper = part(hips, s + "UpperLeg", {side * 0.1f, -0.04f, 0}, thigh(l));
        Entity& lower = part(upper, s + "LowerLeg", {0, -0.42f, 0}, shin(l));
        // The ankle ends up 0.04 + 0.42 + 0.4 = 0.86 below the hips.
        part(lower, s + "Foot", {0, -0.4f, 0}, boot());
    }
    return root;
}

} // namespace game
