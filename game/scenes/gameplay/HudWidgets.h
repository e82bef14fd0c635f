#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiBuilder.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Slider;
class Text;
class UiImage;
} // namespace engine

namespace game {

class UIController;

/// The HUD's recurring pieces: outlined labels, round and wide 3D buttons, bars, popups with a title
/// ribbon, and button bindings that reach the HUD controller only while it lives.
class HudWidgets {
public:
    /// The HUD's text colours: gold for amounts and titles, ink on cream strips, pale on dark plates.
    static constexpr engine::Color kGoldText = engine::Color::fromHex(0xFFD54AFF);
    static constexpr engine::Color kInkText = engine::Color::fromHex(0x3B2A57FF);
    static constexpr engine::Color kPaleText = engine::Color::fromHex(0xB9C6E8FF);

    /// A bar made of the atlas's track and tinted fill, with its slider and fill image.
    struct Bar {
        engine::Slider* slider = nullptr;
        engine::UiImage* fill = nullptr;
    };

    /// A label with a dark outline so it reads over the bright 3D scene.
    static engine::Text& label(engine::UiBuilder& b, std::string text, int size,
                               engine::Color colour = engine::Color::white(),
                               engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
    /// A round 3D button of a skin colour with an icon of the atlas on it.
    static engine::UiBuilder roundButton(const engine::UiBuilder& parent, std::string name,
                                         std::string_view skin, std::string_view icon, float size);
    /// A wide 3D button of a skin colour with an optional icon and a caption.
    static engine::UiBuilder wideButton(const engine::UiBuilder& parent, std::string name,
                                        std::string_view skin, std::string_view icon, std::string caption,
                                        engine::Vector2 size);
    /// A horizontal bar that pointers pass through, for progress and gauges.
    static Bar bar(engine::UiBuilder& b, engine::Color fillColour, float value);
    /// A full-screen dimmed panel holding a framed box with a title ribbon; returns the box.
    static engine::UiBuilder popup(const engine::UiBuilder& parent, std::string name, std::string_view skin,
                                   std::string title, engine::Vector2 size,
                                   std::string_view ribbon = "orange");

    /// Runs `op` on the HUD when the button is tapped, while the HUD lives.
    static void onClick(engine::Button& button, engine::Ref<UIController> hud,
                        std::function<void(UIController&)> op);
    /// Runs `op` with true when a pointer goes down on the button and false when it comes up.
    static void onHold(engine::Button& button, engine::Ref<UIController> hud,
                       std::function<void(UIController&, bool)> op);
};

} // namespace game
