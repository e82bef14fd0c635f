/*
 * Builds the widgets that the shop and character screens share, and binds their buttons to the
 * menu. The header puts a back button, a title ribbon and two balance bars on a panel, and hands
 * the back button back unbound for the screen to wire up. A balance bar adds its counter text to
 * the shop's list for that currency, so the shop can update the bars that several screens build.
 * Button listeners look the menu up when tapped and do nothing if there is none.
 */
#include "game/scenes/menu/ShopWidgets.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "game/menu/M_ShopManager.h"
#include "game/scenes/gameplay/HudWidgets.h"
#include "game/scenes/menu/MenuWidgets.h"

#include <utility>

namespace game {

using engine::Color;
using engine::UiBuilder;

UiBuilder ShopWidgets::balanceBar(const UiBuilder& parent, M_ShopManager& shop, bool coins) {
    UiBuilder bar = parent.child(coins ? "CoinsBar" : "DiamondsBar");
    bar.size({330, 84}).sliced("panel_navy");
    // Background, glow and icon are decoration, so they are kept from catching taps.
    bar.lastImage()->raycastTarget = false;
    UiBuilder glow = bar.child("Glow");
    glow.anchor({0, 0.5f}).pos({-10, 0}).size({150, 150}).image("glow", Color::fromHex(0xFFE27A90));
    glow.lastImage()->raycastTarget = false;
    UiBuilder icon = bar.child("Icon");
    icon.anchor({0, 0.5f}).pos({-4, 2}).size({96, 96}).image(coins ? "coin" : "diamond");
    icon.lastImage()->raycastTarget = false;
    UiBuilder amount = bar.child(coins ? "txt_CoinsNo" : "txt_DiamondsNo");
    amount.stretch(96, 6, 24, 6);
    engine::Text& text =
        HudWidgets::label(amount, "", 44, coins ? HudWidgets::kGoldText : Color::fromHex(0x9FE9FFFF),
                          engine::TextAnchor::MiddleRight);
    MenuWidgets::fitBalance(text);
    (coins ? shop.txt_CoinsNo : shop.txt_DiamondsNo).emplace_back(&text);
    return bar;
}

UiBuilder ShopWidgets::header(const UiBuilder& panel, M_ShopManager& shop, std::string title,
                              float titleWidth) {
    UiBuilder back = HudWidgets::roundButton(panel, "BackBtn", "red", "arrow_left", 130);
    back.anchor({0, 1}).pos({40, -30});

    UiBuilder heading = ribbon(panel, "Title", "orange", std::move(title), {titleWidth, 130}, 56);
    heading.anchor({0, 1}).pos({200, -26});

    // Both bars hang from the top right corner. Their offsets differ by 360 and a bar is 330 wide,
    // which leaves 30 between them.
    balanceBar(panel, shop, true).anchor({1, 1}).pos({-420, -52});
    balanceBar(panel, shop, false).anchor({1, 1}).pos({-60, -52});
    return back;
}

void ShopWidgets::toScreen(engine::Button& button, M_MenuController::SelectScreen screen) {
    button.onClick.addListener([screen] {
        if (M_MenuController* menu = M_MenuController::_instance.get()) {
            menu->ChangeScreen(screen);
        }
    });
}

void ShopWidgets::panelAction(engine::Button& button, engine::Ref<engine::Entity> panel,
                              void (M_MenuController::*action)(engine::Entity*)) {
    // The panel is held by Ref and resolved at tap time. The result goes to the action as it is,
    // without a null test here.
    button.onClick.addListener([panel, action] {
        if (M_MenuController* menu = M_MenuController::_instance.get()) {
            (menu->*action)(panel.get());
        }
    });
}

UiBuilder ShopWidgets::ribbon(const UiBuilder& parent, std::string name, std::string_view skin,
                              std::string caption, engine::Vector2 size, int fontSize) {
    UiBuilder r = parent.child(std::move(name));
    r.size(size).sliced("button_" + std::string(skin));
    r.lastImage()->raycastTarget = false;
    UiBuilder text = r.child("Title");
    // Two of the insets scale with the ribbon's height: at 130 they are 28.6 and 7.8.
    text.stretch(20, size.y * 0.22f, 20, size.y * 0.06f);
    HudWidgets::label(text, std::move(caption), fontSize);
    return r;
}

} // namespace game
