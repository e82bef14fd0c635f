/*
 * Builds small pieces of menu UI and returns the part a caller still has to place, bind or read.
 * Taps go through a listener that checks the controller is still there, while the bar, pill and
 * volume row only create and link widgets, leaving their behaviour to the components attached.
 */
#include "game/scenes/menu/MenuWidgets.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "game/menu/BalanceLabel.h"
#include "game/menu/M_MenuController.h"
#include "game/scenes/gameplay/HudWidgets.h"

#include <utility>

namespace game {

using engine::Color;
using engine::UiBuilder;

// The listener owns its copies of the reference and `op`, so both outlive this call. Once the
// controller is gone a tap does nothing. Listeners add up: binding a button twice runs both
// operations.
void MenuWidgets::onClick(engine::Button& button, engine::Ref<M_MenuController> menu,
                          std::function<void(M_MenuController&)> op) {
    button.onClick.addListener([menu, op = std::move(op)] {
        if (menu) {
            op(*menu);
        }
    });
}

// The back button comes back unbound; the caller gives it its action.
UiBuilder MenuWidgets::topBar(const UiBuilder& panel, std::string title) {
    UiBuilder bar = panel.child("TopBar");
    bar.anchors({0, 1}, {1, 1}).pivot({0.5f, 1}).size({0, 150}).color(Color::fromHex(0x0E1A3ACC));
    bar.lastImage()->raycastTarget = false;
    UiBuilder heading = bar.child("Title");
    // The back button ends at 40 + 120 = 160, so an inset of 260 keeps the title clear of it, and
    // the equal inset on the right keeps it centred.
    heading.stretch(260, 10, 260, 10);
    HudWidgets::label(heading, std::move(title), 72, HudWidgets::kGoldText);
    UiBuilder back = HudWidgets::roundButton(bar, "BackBtn", "orange", "arrow_left", 120);
    back.anchor({0, 0.5f}).pos({40, 0});
    return back;
}

UiBuilder MenuWidgets::balancePill(const UiBuilder& parent, std::string name, std::string_view icon,
                                   std::string key) {
    UiBuilder pill = parent.child(std::move(name));
    pill.size({330, 96}).sliced("panel_navy");
    pill.lastImage()->raycastTarget = false;
    // Larger than the pill on purpose: it starts 14 outside the left edge and ends at 94, leaving
    // 10 before the amount's inset of 104.
    pill.child("Icon").anchor({0, 0.5f}).pos({-14, 4}).size({108, 108}).image(icon);
    UiBuilder amountText = pill.child("Amount");
    amountText.stretch(104, 8, 28, 8);
    auto& balance = pill.go().addComponent<BalanceLabel>();
    balance.key = std::move(key);
    balance.label =
        &HudWidgets::label(amountText, "0", 52, HudWidgets::kGoldText, engine::TextAnchor::MiddleRight);
    // Has to follow the label's creation, since the limits come from its font size.
    fitBalance(*balance.label);
    return pill;
}

// The current font size becomes the upper limit and half of it the lower: 52 can shrink to 26 but
// never grow.
void MenuWidgets::fitBalance(engine::Text& label) {
    label.resizeTextForBestFit = true;
    label.resizeTextMaxSize = label.fontSize;
    label.resizeTextMinSize = label.resizeTextMaxSize / 2;
}

engine::Slider& MenuWidgets::volumeRow(const UiBuilder& parent, std::string name, std::string_view icon,
                                       Color fill, float y) {
    // Reads `name` before it is moved into the track below; swapping the two would name the row
    // from a moved-from string.
    UiBuilder rowBox = parent.child(name + "Row");
    rowBox.pos({0, y}).size({640, 110});
    UiBuilder badge = rowBox.child("Badge");
    badge.anchor({0, 0.5f}).size({104, 104}).image("round_blue");
    badge.child("Icon").pos({0, 6}).size({64, 64}).image(icon);
    UiBuilder track = rowBox.child(std::move(name));
    track.anchor({1, 0.5f}).size({500, 52}).sliced("bar_back");
    UiBuilder area = track.child("FillArea");
    area.stretch(7, 7, 7, 7);
    UiBuilder level = area.child("Fill");
    level.stretch().sliced("bar_fill", fill);
    level.lastImage()->raycastTarget = false;
    UiBuilder handle = area.child("Handle");
    // Stretched vertically, so 44 is added to the area's height: 52 - 14 + 44 = 82, nearly square
    // with the width of 80.
    handle.anchors({0, 0}, {0, 1}).size({80, 44}).image("knob");
    auto& slider = track.go().addComponent<engine::Slider>();
    slider.fillRect = &level.rect();
    slider.handleRect = &handle.rect();
    return slider;
}

} // namespace game
