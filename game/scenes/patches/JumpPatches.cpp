#include "game/scenes/patches/JumpPatches.h"

#include "engine/core/Entity.h"
#include "engine/math/Math.h"
#include "engine/render/MeshBuilder.h"
#include "game/scenes/patches/PatchKit.h"
#include "game/scenes/patches/ViewToggles.h"
#include "game/vehicle/CameraViews.h"

#include <cmath>

namespace game {

using engine::Entity;
using engine::MeshBuilder;
using engine::Vector3;

namespace {
constexpr float kRunIn = 4.0f;
constexpr float kRunOut = 4.0f;
constexpr float kTakeOffLength = 12.0f;
constexpr float kCatchLength = 18.0f;
// The landing side of a gap starts lower than the lip, so a car that clears the gap comes down onto
// the slope rather than into its face.
constexpr float kCatchShare = 0.7f;
// Coins follow a ramp's flight this far past its lip.
constexpr float kArcLength = 12.0f;
// Only the big landings, after the longest flights, carry a health pickup.
constexpr float kHealthDrop = 5.0f;

float rise(float degrees, float length) {
    return length * std::tan(degrees * engine::math::kDeg2Rad);
}
// Long gaps are filmed from the side while the car is over them.
constexpr float kSideViewGap = 20.0f;

// The side view comes on at the lip and goes off on the run-out, or down by the river for a car that
// falls short.
void sideView(Entity& p, float base, float d, float h, float lip, float catchAt, float runOut) {
    const float road = PatchKit::kRoadWidth;
    ViewToggles::add(p, "SideViewOn", {0.0f, d + h + 1.5f, lip - 1.0f}, {road, 4.0f, 1.5f},
                     &CameraViews::sidePose, true);
    ViewToggles::add(p, "SideViewOff", {0.0f, d + 1.5f, runOut}, {road, 4.0f, 1.5f}, &CameraViews::sidePose,
                     false);
    ViewToggles::add(p, "SideViewOffBelow", {0.0f, base + 1.0f, 0.5f * (lip + catchAt)},
                     {PatchKit::kGroundWidth, 2.0f, catchAt - lip}, &CameraViews::sidePose, false);
}
} // namespace

PatchInfo JumpPatches::ramp(std::string name, float degrees, float length) {
    const float h = rise(degrees, length);
    const Vector3 size{PatchKit::kStripWidth, PatchKit::kDeck + h, kRunIn + length};
    return {name, size, [name, size, h, degrees] {
                auto p = Entity::create(name);
                const float base = -size.y * 0.5f;
                const float d = PatchKit::deckY(size.y);
                const float e = size.z * 0.5f;
                PatchKit::road(*p, {{-e, d}, {-e + kRunIn, d}}, base);
                PatchKit::road(*p, {{-e + kRunIn, d}, {e, d + h}}, base, PatchKit::Paint::Stripes);
                PatchKit::arrows(*p, {-e + kRunIn, d}, {e, d + h});
                PatchKit::scenery(*p, base, -e, e, static_cast<unsigned>(size.z * 13.0f));
                PatchKit::coinLine(*p, {{-e, d}, {-e + kRunIn, d}, {e, d + h}});
                PatchKit::coinArc(*p, {e, d + h}, degrees, kArcLength);
                return p;
            }};
}

PatchInfo JumpPatches::landing(std::string name, float drop, float length) {
    const Vector3 size{PatchKit::kStripWidth, PatchKit::kDeck + drop, length + kRunOut};
    return {
        name, size, [name, size, drop] {
            auto p = Entity::create(name);
            const float base = -size.y * 0.5f;
            const float d = PatchKit::deckY(size.y);
            const float e = size.z * 0.5f;
            PatchKit::road(*p, {{-e, d + drop}, {e - kRunOut, d}, {e, d}}, base, PatchKit::Paint::Concrete);
            PatchKit::scenery(*p, base, -e, e, static_cast<unsigned>(size.z * 7.0f));
            PatchKit::checkpointSlot(*p, {0.0f, d, e - kRunOut * 0.5f});
            PatchKit::coinLine(*p, {{e - kRunOut, d}, {e, d}}, 2.0f);
            if (drop > kHealthDrop) {
                PatchKit::health(*p, {0.0f, d, e - kRunOut * 0.5f});
            }
            return p;
        }};
}

PatchInfo JumpPatches::gap(std::string name, float degrees, float gap) {
    const float h = rise(degrees, kTakeOffLength);
    const Vector3 size{PatchKit::kStripWidth, PatchKit::kDeck + h,
                       kRunIn + kTakeOffLength + gap + kCatchLength + kRunOut};
    return {name, size, [name, size, h, gap, degrees] {
                auto p = Entity::create(name);
                const float base = -size.y * 0.5f;
                const float d = PatchKit::deckY(size.y);
                const float e = size.z * 0.5f;
                const float lip = -e + kRunIn + kTakeOffLength;
                const float catchAt = lip + gap;
                PatchKit::road(*p, {{-e, d}, {-e + kRunIn, d}}, base);
                PatchKit::road(*p, {{-e + kRunIn, d}, {lip, d + h}}, base, PatchKit::Paint::Stripes);
                PatchKit::arrows(*p, {-e + kRunIn, d}, {lip, d + h});
                PatchKit::road(*p, {{catchAt, d + h * kCatchShare}, {e - kRunOut, d}, {e, d}}, base,
                               PatchKit::Paint::Concrete);
                // A river runs under the gap.
                PatchKit::visual(*p, "River",
                                 MeshBuilder().plane({}, {PatchKit::kGroundWidth, gap * 0.6f}).build(),
                                 PatchKit::Paint::Water, {0.0f, base + 0.03f, 0.5f * (lip + catchAt)});
                // Hazard boards on both edges of the gap warn the driver from afar.
                MeshBuilder boards;
                for (const float side : {-1.0f, 1.0f}) {
                    boards.box({side * (PatchKit::kRoadWidth * 0.5f + 1.2f), base + 1.5f, lip},
                               {0.3f, 3.0f, 1.0f});
                    boards.box({side * (PatchKit::kRoadWidth * 0.5f + 1.2f), base + 1.5f, catchAt},
                               {0.3f, 3.0f, 1.0f});
                }
                PatchKit::visual(*p, "GapBoards", boards.build(), PatchKit::Paint::Stripes);
                PatchKit::scenery(*p, base, -e, lip, static_cast<unsigned>(gap * 3.0f));
                PatchKit::scenery(*p, base, catchAt, e, static_cast<unsigned>(gap * 5.0f));
                PatchKit::coinLine(*p, {{-e, d}, {-e + kRunIn, d}, {lip, d + h}});
                PatchKit::coinArc(*p, {lip, d + h}, degrees, gap);
                // The diamond hangs over the middle of the river, where only a full clearance takes it.
                const engine::Vector2 mid = PatchKit::flight({lip, d + h}, degrees, gap * 0.5f);
                PatchKit::diamond(*p, {0.0f, mid.y + PatchKit::kPickupLift, mid.x});
                PatchKit::coinLine(*p, {{e - kRunOut, d}, {e, d}}, 2.0f);
                if (gap >= kSideViewGap) {
                    sideView(*p, base, d, h, lip, catchAt, e - kRunOut);
                }
                return p;
            }};
}

} // namespace game
