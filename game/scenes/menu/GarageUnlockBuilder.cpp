/*
 * Assembles the switched-off scene objects for the unlock celebration and hands them to a single
 * DollyviewHandler. That component is created first, because both helpers write into its fields:
 * one adds a rendering camera with a brain plus a virtual camera aimed at the car holder, the
 * other a canvas of banners and a next button. The banner animation receives matching start
 * objects and end positions, and the button's click leads back to the handler. Nothing here starts
 * the sequence; the cameras and the canvas are left inactive.
 */
#include "game/scenes/menu/GarageUnlockBuilder.h"

#include "engine/ads/AdsSdk.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "game/menu/DollyviewHandler.h"
#include "game/scenes/gameplay/HudWidgets.h"
#include "game/ui/CarUnlockAnimation.h"

#include <string>

namespace game {

namespace {

using engine::Color;
using engine::UiBuilder;
using engine::Vector2;

// Banners wait off the right edge and the next button off the left one until the celebration starts.
constexpr float kOffRight = 2200.0f;
// The button is 420 wide and pivots on its centre, so its right edge starts at -1600 + 210 = -1390
// from the middle.
constexpr float kOffLeft = -1600.0f;

// An empty `sprite` makes the row a text label; `y` serves as both start and end height, so a
// banner slides purely sideways.
struct Banner {
    const char* name;
    const char* sprite;
    Vector2 size;
    float y;
};

// Row order matters: the loop in `banner` picks out index 3 as the shine and index 4 as the title,
// so moving a row means changing those tests too.
constexpr Banner kBanners[CarUnlockAnimation::kBanners] = {
    {"Wave0", "button_orange", {1500, 150}, 360},
    {"Wave1", "button_yellow", {1180, 70}, 262},
    {"Wave2", "button_red", {960, 44}, 458},
    {"Shine", "rays", {640, 640}, 360},
    {"Title", "", {1400, 110}, 372},
    {"Subtitle", "", {1100, 64}, 264},
};

void cameras(engine::Scene& scene, engine::Entity& holder, DollyviewHandler& view) {
    engine::Entity& brainGo = scene.createObject("Unlock Camera");
    auto& camera = brainGo.addComponent<engine::Camera>();
    camera.depth = 10.0f;
    camera.fieldOfView = 38.0f;
    camera.clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera.backgroundColor = Color::fromRgba8(18, 22, 36);
    auto& brain = brainGo.addComponent<engine::CameraBrain>();
    // The brain passes its field of view on through this sink; the Ref check skips the call once
    // the camera is gone.
    brain.setLensSink([cam = engine::Ref<engine::Camera>(&camera)](float fov) {
        if (engine::Camera* c = cam.get()) {
            c->fieldOfView = fov;
        }
    });
    brainGo.setActive(false);
    view.cmBrain = &brainGo;

    engine::Entity& dollyGo = scene.createObject("DollyCamera");
    auto& dolly = dollyGo.addComponent<engine::VirtualCamera>();
    dolly.setFollowOffset({5.5f, 2.4f, 6.5f});
    dolly.setDamping({0.6f, 0.6f, 0.6f});
    dolly.setAimOffset({0.0f, 0.2f, 0.0f});
    // Same angle as the rendering camera's own, so the lens starts out equal on both.
    dolly.setFieldOfView(38.0f);
    dolly.setTargets(&holder);
    dollyGo.setActive(false);
    view.dollyCamera = &dolly;
}

void banner(engine::Scene& scene, DollyviewHandler& view) {
    UiBuilder canvas = UiBuilder::canvas(scene, "UnlockUICanvas", 40);
    view.UnlockUICanvas = &canvas.go();
    UiBuilder holder = canvas.child("Banner");
    holder.stretch();
    // Off while it is put together, so the banner records its start places once they are set.
    holder.go().setActive(false);
    auto& animation = holder.go().addComponent<CarUnlockAnimation>();
    for (int i = 0; i < CarUnlockAnimation::kBanners; ++i) {
        const Banner& b = kBanners[i];
        UiBuilder item = holder.child(b.name);
        item.anchor({0.5f, 0.5f}).pos({kOffRight, b.y}).size(b.size);
        if (i == 3) {
            item.image(b.sprite);
            item.lastImage()->raycastTarget = false;
        } else if (*b.sprite != '\0') {
            item.sliced(b.sprite);
            item.lastImage()->raycastTarget = false;
        } else {
            const bool title = i == 4;
            HudWidgets::label(item, "", title ? 84 : 46, title ? Color::white() : HudWidgets::kInkText);
        }
        // The same index ties a banner to its end position, so reordering siblings later does not
        // disturb the pairing.
        animation.rightObjects[static_cast<std::size_t>(i)] = &item.rect();
        animation.endPositions[static_cast<std::size_t>(i)] = {0.0f, b.y};
    }
    // The shine spreads behind the title rather than over it.
    holder.go().findChild("Shine")->setSiblingIndex(0);

    UiBuilder next = HudWidgets::wideButton(holder, "Next", "green", "icon_play", "NEXT", {420, 130});
    // Above the banner's strip at the bottom of the screen, whatever its shape.
    const float nextY = engine::AdsSdk::kBannerStripHeight + 100.0f;
    // The pivot is the centre, so the 130-high button's lower edge sits 100 - 65 = 35 above the
    // banner strip.
    next.anchor({0.5f, 0.0f}).pivot({0.5f, 0.5f}).pos({kOffLeft, nextY});
    animation.LeftObject = &next.rect();
    // The button's end position takes the slot just after the last banner's.
    animation.endPositions[CarUnlockAnimation::kBanners] = {0.0f, nextY};
    const engine::Ref<DollyviewHandler> handler = &view;
    next.lastButton()->onClick.addListener([handler] {
        if (handler) {
            handler->OnNextButton();
        }
    });
    animation.handler = &view;
    view.CarUnlockAnimation = &animation;
    // The canvas goes off before the holder goes on, so the holder stays inactive under its parent
    // until the canvas is shown.
    canvas.go().setActive(false);
    holder.go().setActive(true);
}

} // namespace

DollyviewHandler& GarageUnlockBuilder::build(engine::Scene& scene, engine::Entity& holder) {
    auto& view = scene.createObject("UnlockView").addComponent<DollyviewHandler>();
    cameras(scene, holder, view);
    banner(scene, view);
    return view;
}

} // namespace game
