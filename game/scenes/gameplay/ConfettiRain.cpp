/*
 * Makes a fixed set of coloured pieces and recycles them: a piece that drops below the bottom edge
 * is thrown in again at the top. Enabling the object spreads the pieces over the whole area, then
 * Update moves, sways and spins them. Both paths go through scatter, which draws a piece's speed,
 * spin, phase and place.
 */
#include "game/scenes/gameplay/ConfettiRain.h"

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/art/ArtColors.h"

#include <cmath>
#include <string>

namespace game {

namespace {

// Pieces fall from a little above the top to a little below the bottom of the screen.
constexpr float kMargin = 60.0f;

} // namespace

ConfettiRain& ConfettiRain::build(engine::UiBuilder& element, int count) {
    element.stretch();
    auto& rain = element.go().addComponent<ConfettiRain>();
    const engine::Color colours[] = {engine::art::kYellow, engine::art::kRed,    engine::art::kBlue,
                                     engine::art::kGreen,  engine::art::kPurple, engine::art::kOrange};
    for (int i = 0; i < count; ++i) {
        engine::UiBuilder piece = element.child("Piece" + std::to_string(i));
        // Pieces 0, 3, 6 and so on are thin strips. With six colours taken by i % 6, the strips
        // come out yellow or green.
        const bool strip = i % 3 == 0;
        piece.anchor({0.5f, 0.5f}).size(strip ? engine::Vector2{10, 34} : engine::Vector2{22, 16});
        piece.color(colours[i % 6]);
        piece.lastImage()->raycastTarget = false;
        rain.pieces_.push_back({&piece.rect(), {}, 0.0f, 0.0f});
    }
    return rain;
}

void ConfettiRain::OnEnable() {
    for (Piece& p : pieces_) {
        scatter(p, true);
    }
}

void ConfettiRain::scatter(Piece& p, bool anywhere) {
    const engine::Rect area = entity().getComponent<engine::UiRect>()->rect();
    const float halfW = area.width * 0.5f;
    // The margin widens the range at both ends: a height of 1080 gives 540 + 60 = 600, so a piece
    // enters at 600 and is recycled below -600.
    const float halfH = area.height * 0.5f + kMargin;
    // The first shower already fills the screen; later pieces come in over the top.
    const float y = anywhere ? random_.range(-halfH, halfH) : halfH;
    p.velocity = {random_.range(-40.0f, 40.0f), -random_.range(180.0f, 320.0f)};
    p.spin = random_.range(-360.0f, 360.0f);
    // A phase from about one full turn keeps the pieces from swaying in step.
    p.phase = random_.range(0.0f, 6.28f);
    if (p.rect) {
        p.rect->setAnchoredPosition({random_.range(-halfW, halfW), y});
    }
}

void ConfettiRain::Update() {
    const float dt = engine::Engine::current().time().unscaledDeltaTime();
    time_ += dt;
    const float bottom = -entity().getComponent<engine::UiRect>()->rect().height * 0.5f - kMargin;
    for (Piece& p : pieces_) {
        if (!p.rect) {
            continue;
        }
        engine::Vector2 at = p.rect->anchoredPosition();
        // The sway is added to the speed, not to the position: 60 units a second at a rate of 2
        // moves a piece about 30 units to either side.
        at.x += (p.velocity.x + std::sin(time_ * 2.0f + p.phase) * 60.0f) * dt;
        at.y += p.velocity.y * dt;
        p.rect->setAnchoredPosition(at);
        engine::Transform& t = p.rect->entity().transform();
        const engine::Vector3 e = t.localEulerAngles();
        t.setLocalEulerAngles({0.0f, 0.0f, e.z + p.spin * dt});
        if (at.y < bottom) {
            scatter(p, false);
        }
    }
}

} // namespace game
