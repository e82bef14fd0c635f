#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "game/menu/M_MenuController.h"
#include "game/vehicle/SoundManager.h"

#include <functional>
#include <string>
#include <string_view>

namespace game {

class M_ShopManager;

/// Pieces the shop and the character screen share: balance bars whose counters the shop animates,
/// ribbons, and button bindings that reach a menu component only while it lives.
class ShopWidgets {
public:
    /// A bar with an icon, a counter the shop counts up, and a glow behind the icon; coins or diamonds.
    static engine::UiBuilder balanceBar(const engine::UiBuilder& parent, M_ShopManager& shop, bool coins);
    /// The top of a menu screen: a back button, a title ribbon `titleWidth` wide, and the coin and
    /// diamond bars. Returns the back button, which the screen binds to where its back leads.
    static engine::UiBuilder header(const engine::UiBuilder& panel, M_ShopManager& shop, std::string title,
                                    float titleWidth);
    /// A ribbon of a skin colour with a caption, for titles and card headings.
    static engine::UiBuilder ribbon(const engine::UiBuilder& parent, std::string name, std::string_view skin,
                                    std::string caption, engine::Vector2 size, int fontSize);

    /// Changes the menu to `screen` when the button is tapped; the menu is looked up at tap time, as it
    /// may be built after the screen.
    static void toScreen(engine::Button& button, M_MenuController::SelectScreen screen);
    /// Runs one of the menu's screen actions with `panel` (the screen the button sits on) when the
    /// button is tapped; the menu is looked up at tap time.
    static void panelAction(engine::Button& button, engine::Ref<engine::Entity> panel,
                            void (M_MenuController::*action)(engine::Entity*));

    /// Runs `op` on `target` when the button is tapped, with the tap sound, while the target lives.
    template <class T>
    static void onClick(engine::Button& button, engine::Ref<T> target, std::function<void(T&)> op) {
        button.onClick.addListener([target, op = std::move(op)] {
            if (SoundManager* sounds = SoundManager::_instance.get()) {
                sounds->PlayButtonTapSound();
            }
            if (T* t = target.get()) {
                op(*t);
            }
        });
    }
};

} // namespace game
