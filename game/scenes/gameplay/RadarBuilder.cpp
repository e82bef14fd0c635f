/*
 * Builds the race radar: a rig with a top-down camera, one EnemyRadar for each of the two cars,
 * and a RadarView that joins them to a frame on the HUD. The two radars share the rig and the aim
 * object and differ in dot colour. They are left disabled here and must be enabled once the cars
 * exist. Building also changes the main camera's culling mask, so the markers stay out of the
 * normal view.
 */
#include "game/scenes/gameplay/RadarBuilder.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "game/hazards/EnemyRadar.h"
#include "game/level/GameLayers.h"
#include "game/ui/FlatOnRadar.h"
#include "game/ui/RadarView.h"

#include <memory>

namespace game {

using engine::Color;
using engine::Entity;
using engine::UiBuilder;
using engine::Vector2;

namespace {
constexpr Color kPlayerDot = Color::fromHex(0x4BE34BFF);
constexpr Color kRivalDot = Color::fromHex(0xFF4D3DFF);
constexpr Color kEdge = Color::fromHex(0x101C3CFF);
constexpr Color kGround = Color::fromHex(0x1E3A2CFF);
constexpr float kEdgeWidth = 8.0f;
constexpr float kCameraHeight = 45.0f;
constexpr float kDotRadius = 3.8f;

// A round dot with a white rim, lying flat once the radar turns its copy -90 degrees about x.
engine::Prefab dot(Color fill) {
    // The result is a recipe, not an object: each call makes a new marker. The colour is captured
    // by value because the recipe outlives this function.
    return [fill] {
        auto marker = Entity::create("RadarMarker");
        marker->addComponent<FlatOnRadar>();
        Entity& disc = marker->createChild("Dot");
        disc.transform().setLocalRotation(engine::Quaternion::euler(90.0f, 0.0f, 0.0f));
        // Two stacked discs make the rim: a white one of radius 5 and, 0.2 higher, the coloured
        // one of radius 3.8, which leaves a 1.2 ring showing. The height step keeps the two faces
        // from fighting for the same depth.
        const auto mesh = engine::MeshBuilder()
                              .setColor(Color::white())
                              .cylinder({}, kDotRadius + 1.2f, 0.2f, 24)
                              .setColor(fill)
                              .cylinder({0.0f, 0.2f, 0.0f}, kDotRadius, 0.2f, 24)
                              .build();
        // One material serves the dots of both colours, since the colour is in the mesh. Changing
        // this material would change every dot.
        static const auto paint = std::make_shared<engine::Material>(engine::Material::Shader::Particle);
        disc.addComponent<engine::MeshRenderer>(mesh, paint);
        return marker;
    };
}

EnemyRadar& radar(Entity& rig, Color fill, Entity& aim) {
    auto& r = rig.addComponent<EnemyRadar>();
    r.radarMarker = dot(fill);
    // This comes to 45 m. A dot's full radius is 5, so one centred at that distance still just
    // fits inside the 50 m range.
    r.switchDistance = RadarBuilder::kRange - 5.0f;
    r.helpTransform = &aim;
    // Started once the level has both cars.
    r.setEnabled(false);
    return r;
}

engine::UiRect& window(const UiBuilder& hud, Entity*& frameOut) {
    UiBuilder frame = hud.child("RadarFrame");
    frame.anchor({0.0f, 1.0f}).pivot({0.0f, 1.0f}).pos({40.0f, -290.0f}).size({300.0f, 300.0f});
    // Four edges round an open middle: the camera's picture shows through it.
    const struct {
        // Each bar stretches between its anchors along one axis, so its size there is 0 and only
        // the other axis carries the 8 unit width.
        Vector2 min, max, size;
    } edges[] = {{{0, 0}, {1, 0}, {0, kEdgeWidth}},
                 {{0, 1}, {1, 1}, {0, kEdgeWidth}},
                 {{0, 0}, {0, 1}, {kEdgeWidth, 0}},
                 {{1, 0}, {1, 1}, {kEdgeWidth, 0}}};
    for (const auto& e : edges) {
        UiBuilder edge = frame.child("Edge");
        // Taking the pivot from the lower anchor makes every bar grow inwards: the top one hangs
        // down from y = 1 and the right one reaches left from x = 1.
        edge.anchors(e.min, e.max).pivot({e.min.x, e.min.y}).pos({0, 0}).size(e.size).color(kEdge);
        edge.lastImage()->raycastTarget = false;
    }
    UiBuilder inner = frame.child("Window");
    // Inset by the edge width, the opening is 284 by 284 inside the 300 frame, so the picture does
    // not run under the edges.
    inner.stretch(kEdgeWidth, kEdgeWidth, kEdgeWidth, kEdgeWidth);
    frameOut = &frame.go();
    return inner.rect();
}
} // namespace

RadarView& RadarBuilder::build(engine::Scene& scene, const UiBuilder& hud, engine::Camera& mainCamera,
                               Entity* powerMeter) {
    // Only the hidden layers' bits are cleared; the rest of the caller's mask is kept.
    mainCamera.cullingMask &= ~GameLayers::hiddenFromMainView();
    Entity& rig = scene.createObject("EnemyRadar");
    Entity& aim = rig.createChild("Aim");
    Entity& eye = rig.createChild("RadarCamera");
    eye.transform().setLocalPosition({0.0f, kCameraHeight, 0.0f});
    // Straight down, the road running up the picture.
    eye.transform().setLocalRotation(engine::Quaternion::euler(90.0f, 0.0f, 0.0f));
    auto& cam = eye.addComponent<engine::Camera>();
    cam.orthographic = true;
    // The size is measured from the middle, so the square window covers 100 m from side to side.
    cam.orthographicSize = kRange;
    cam.nearClipPlane = 1.0f;
    // From 45 m up, the far plane at 65 reaches 20 m below the rig's origin, which keeps road that
    // dips below it in the picture.
    cam.farClipPlane = kCameraHeight + 20.0f;
    cam.clearFlags = engine::Camera::ClearFlags::SolidColor;
    cam.backgroundColor = kGround;
    cam.cullingMask = (1u << GameLayers::kRadar) | (1u << GameLayers::kEnv);
    cam.depth = 10.0f;

    auto& view = rig.addComponent<RadarView>();
    view.radarCamera = &cam;
    Entity* frame = nullptr;
    view.window = &window(hud, frame);
    // `frame` is null until window() has filled it, so this must follow the call above.
    view.frame = frame;
    view.hideWhile = powerMeter;
    view.playerRadar = &radar(rig, kPlayerDot, aim);
    view.rivalRadar = &radar(rig, kRivalDot, aim);
    return view;
}

} // namespace game
