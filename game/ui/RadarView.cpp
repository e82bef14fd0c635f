/*
 * Drives the radar display in two steps per frame. Update binds the two markers to their cars,
 * retrying until both cars exist, and then decides whether the radar is visible. LateUpdate moves
 * this object to the player's car and fits the camera's viewport to the HUD window, whether or not
 * the radar is showing.
 */
#include "game/ui/RadarView.h"

#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"
#include "game/hazards/EnemyRadar.h"
#include "game/level/GameManagerScript.h"

#include <algorithm>

namespace game {

void RadarView::hookUp() {
    const GameManagerScript* level = GameManagerScript::Instance();
    engine::Entity* player = GameManagerScript::Vehicle.get();
    engine::Entity* rival = level ? level->enemyCar.get() : nullptr;
    // hooked_ stays false here, so the next Update tries again.
    if (!player || !rival) {
        return;
    }
    if (EnemyRadar* r = playerRadar.get()) {
        r->trackedObjects = {engine::Ref<engine::Entity>(player)};
        r->setEnabled(true);
    }
    if (EnemyRadar* r = rivalRadar.get()) {
        r->trackedObjects = {engine::Ref<engine::Entity>(rival)};
        r->setEnabled(true);
    }
    hooked_ = true;
}

void RadarView::show(bool on) {
    // shown_ starts true, so a first call with false does get through and switches the camera and
    // frame off.
    if (on == shown_) {
        return;
    }
    shown_ = on;
    if (engine::Camera* cam = radarCamera.get()) {
        cam->setEnabled(on);
    }
    engine::setActive(frame.get(), on);
}

void RadarView::Update() {
    if (!hooked_) {
        hookUp();
    }
    const GameManagerScript* level = GameManagerScript::Instance();
    const engine::Entity* meter = hideWhile.get();
    // An unset hideWhile never hides the radar.
    show(hooked_ && level && level->gameStart && !(meter && meter->activeInHierarchy()));
}

void RadarView::LateUpdate() {
    if (const engine::Entity* car = GameManagerScript::Vehicle.get()) {
        transform().setPosition(car->transform().position());
    }
    engine::Camera* cam = radarCamera.get();
    const engine::UiRect* win = window.get();
    const engine::Device& device = engine::Device::current();
    const float w = static_cast<float>(device.screenWidth());
    const float h = static_cast<float>(device.screenHeight());
    if (!cam || !win || w <= 0.0f || h <= 0.0f) {
        return;
    }
    // The window's corners on screen, lower-left first, as a share of the screen.
    const auto corners = win->screenCorners();
    // Corner 2 is the one opposite corner 0. On a 1920 by 1080 screen, corners (1440, 810) and
    // (1968, 1080) give 0.75, 0.75, 1 after clamping, and 1, so the rect is 0.75, 0.75, 0.25,
    // 0.25.
    const float x0 = std::clamp(corners[0].x / w, 0.0f, 1.0f);
    const float y0 = std::clamp(corners[0].y / h, 0.0f, 1.0f);
    const float x1 = std::clamp(corners[2].x / w, 0.0f, 1.0f);
    const float y1 = std::clamp(corners[2].y / h, 0.0f, 1.0f);
    cam->rect = {x0, y0, x1 - x0, y1 - y0};
}

} // namespace game
