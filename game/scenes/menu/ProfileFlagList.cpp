/*
 * Builds a horizontal strip of tappable flags and registers each one with the profile. A clipped
 * viewport shows part of a wider content row, whose cells follow the order of the flag codes. The
 * position in that order is the shared key: it places the cell, indexes the profile's outline and
 * sprite lists, and is the number passed on when a flag is tapped.
 */
#include "game/scenes/menu/ProfileFlagList.h"

#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/art/FlagArt.h"
#include "engine/ui/art/UiArt.h"
#include "game/rewards/ProfileScript.h"

#include <string>

namespace game {

using engine::Color;
using engine::UiBuilder;
using engine::Vector2;

namespace {
constexpr Vector2 kCell{132, 96};
constexpr float kSpacing = 150.0f;
constexpr float kFrame = 6.0f;
constexpr Color kOutline = Color::fromHex(0xFFD54AFF);

// A frame of four strips round the cell, leaving the flag inside it visible.
UiBuilder outline(const UiBuilder& cell) {
    // Negative insets push the frame 6 beyond the cell on each side, giving 132 + 12 = 144, which
    // still fits the 150 spacing between flags. The frame's own image is fully transparent and
    // ignores taps, so it does not block the button beneath.
    UiBuilder frame = cell.child("Outline");
    frame.stretch(-kFrame, -kFrame, -kFrame, -kFrame).color(Color::fromHex(0xFFFFFF00));
    frame.lastImage()->raycastTarget = false;
    frame.child("Top").anchors({0, 1}, {1, 1}).pivot({0.5f, 1}).pos({0, 0}).size({0, kFrame}).color(kOutline);
    frame.child("Bottom")
        .anchors({0, 0}, {1, 0})
        .pivot({0.5f, 0})
        .pos({0, 0})
        .size({0, kFrame})
        .color(kOutline);
    frame.child("Left")
        .anchors({0, 0}, {0, 1})
        .pivot({0, 0.5f})
        .pos({0, 0})
        .size({kFrame, 0})
        .color(kOutline);
    frame.child("Right")
        .anchors({1, 0}, {1, 1})
        .pivot({1, 0.5f})
        .pos({0, 0})
        .size({kFrame, 0})
        .color(kOutline);
    return frame;
}
} // namespace

void ProfileFlagList::build(const UiBuilder& box, ProfileScript& profile) {
    UiBuilder strip = box.child("Flags");
    strip.pos({0, -90}).size({860, 150}).sliced("panel_navy");
    UiBuilder viewport = strip.child("Viewport");
    // Leaves 860 - 28 = 832 of width, about five and a half flags at 150 each.
    viewport.stretch(14, 10, 14, 10);
    viewport.go().addComponent<engine::ClipRect>();
    UiBuilder content = viewport.child("Content");
    const std::vector<std::string> codes = engine::FlagArt::codes();
    content.anchor({0, 0.5f}).pivot({0, 0.5f}).pos({0, 0}).size(
        {kSpacing * static_cast<float>(codes.size()), kCell.y});
    auto& scroll = strip.go().addComponent<engine::ScrollView>();
    scroll.content = &content.rect();
    scroll.viewport = &viewport.rect();
    scroll.vertical = false;
    scroll.movementType = engine::ScrollView::MovementType::Clamped;
    // Both kinds of listener hold this reference and test it before each call, so a tap or scroll
    // after the profile is gone does nothing.
    const engine::Ref<ProfileScript> p = &profile;
    scroll.onValueChanged.addListener([p](Vector2 at) {
        if (p) {
            p->ScrollValueChanged(at);
        }
    });
    for (std::size_t i = 0; i < codes.size(); ++i) {
        UiBuilder cell = content.child("Flag_" + codes[i]);
        // Cells sit at half steps: 75, 225, 375 and so on. The cell's own image is transparent and
        // serves the button; the flag is drawn by the child.
        cell.anchor({0, 0.5f})
            .pos({kSpacing * (static_cast<float>(i) + 0.5f), 0})
            .size(kCell)
            .color(Color::fromHex(0xFFFFFF00))
            .button();
        // Child 0 shows the flag; the profile fills it in.
        cell.child("Picture").stretch(4, 4, 4, 4).image("flag_" + codes[i]).lastImage()->raycastTarget =
            false;
        UiBuilder frame = outline(cell);
        frame.go().setActive(false);
        // Both lists are appended to, so they must be empty on entry for flag n to be found at
        // index n.
        profile.FlagOutlines.emplace_back(frame.lastImage());
        profile.AllFlags.push_back(engine::UiArt::sprite("flag_" + codes[i]));
        const int n = static_cast<int>(i);
        cell.lastButton()->onClick.addListener([p, n] {
            if (p) {
                p->SelectFlag(n);
            }
        });
    }
}

} // namespace game
