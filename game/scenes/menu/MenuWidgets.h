#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/UiBuilder.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Slider;
class Text;
} // namespace engine

namespace game {

class M_MenuController;

/// The menu's recurring pieces: taps bound to the menu controller, a screen's top bar with its back
/// button, a balance pill and a draggable volume row.
class MenuWidgets {
public:
    /// Runs `op` on the controller when the button is tapped, while the controller lives.
    static void onClick(engine::Button& button, engine::Ref<M_MenuController> menu,
                        std::function<void(M_MenuController&)> op);
    /// A top bar across a screen panel: a round back button on the left and the screen's title.
    /// Returns the back button.
    static engine::UiBuilder topBar(const engine::UiBuilder& panel, std::string title);
    /// A rounded pill with a currency icon and the balance stored under `key`, kept up to date; returns
    /// the pill.
    static engine::UiBuilder balancePill(const engine::UiBuilder& parent, std::string name,
                                         std::string_view icon, std::string key);
    /// Lets a balance label shrink its size so a long balance (seven digits and more) stays whole.
    static void fitBalance(engine::Text& label);
    /// A row at height `y` of its parent with an icon badge and a slider the player drags; returns the
    /// slider.
    static engine::Slider& volumeRow(const engine::UiBuilder& parent, std::string name, std::string_view icon,
                                     engine::Color fill, float y);
};

} // namespace game
