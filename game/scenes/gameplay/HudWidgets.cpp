/*
 * Builds the HUD's repeated pieces through UiBuilder and ties button events to the HUD controller.
 * The button and popup helpers create a named child of the parent and return a builder for it, or
 * for popup's inner box, so the caller can still place it; label and bar work on the builder they
 * are given. Captions and ribbon titles pass through label, which gives them one outline style.
 * Images laid over a button or bar are taken out of raycasts.
 */
#include "game/scenes/gameplay/HudWidgets.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/art/ArtColors.h"
#include "game/level/UIController.h"

#include <utility>

namespace game {

using engine::Color;
using engine::UiBuilder;
using engine::Vector2;

engine::Text& HudWidgets::label(UiBuilder& b, std::string text, int size, Color colour,
                                engine::TextAnchor align) {
    b.text(std::move(text), size, align, colour);
    engine::Text& t = *b.lastText();
    // The outline steps up at size 60: a 64 title gets 4, while popup's 56 ribbon title stays at
    // 3.
    t.outlineWidth = size >= 60 ? 4.0f : 3.0f;
    t.outlineColor = engine::art::kInk;
    return t;
}

UiBuilder HudWidgets::roundButton(const UiBuilder& parent, std::string name, std::string_view skin,
                                  std::string_view icon, float size) {
    UiBuilder b = parent.child(std::move(name));
    b.size({size, size}).image("round_" + std::string(skin)).button();
    // The round art's face sits above its lip, so the icon does too.
    UiBuilder glyph = b.child("Icon");
    // The offsets scale with the button: at size 120 the icon is 67.2 across and sits 7.2 above
    // the middle.
    glyph.pos({0, size * 0.06f}).size({size * 0.56f, size * 0.56f}).image(icon);
    glyph.lastImage()->raycastTarget = false;
    return b;
}

UiBuilder HudWidgets::wideButton(const UiBuilder& parent, std::string name, std::string_view skin,
                                 std::string_view icon, std::string caption, Vector2 size) {
    UiBuilder b = parent.child(std::move(name));
    b.size(size).sliced("button_" + std::string(skin)).button();
    const float iconSize = size.y * 0.56f;
    // Without an icon the caption starts 24 from the left edge. With one, a 120 high button has a
    // 67.2 icon and its caption starts at 97.2.
    float left = 24.0f;
    if (!icon.empty()) {
        UiBuilder glyph = b.child("Icon");
        glyph.anchor({0, 0.5f}).pos({30, size.y * 0.06f}).size({iconSize, iconSize}).image(icon);
        glyph.lastImage()->raycastTarget = false;
        left = 30.0f + iconSize;
    }
    UiBuilder text = b.child("Label");
    text.stretch(left, size.y * 0.2f, 24, size.y * 0.05f);
    // The cast drops the fraction: a height of 120 gives 45.6, so the caption is size 45.
    label(text, std::move(caption), static_cast<int>(size.y * 0.38f));
    return b;
}

HudWidgets::Bar HudWidgets::bar(UiBuilder& b, Color fillColour, float value) {
    b.sliced("bar_back");
    b.lastImage()->raycastTarget = false;
    UiBuilder area = b.child("FillArea");
    // The 5 unit inset leaves the track visible as a border round the fill.
    area.stretch(5, 5, 5, 5);
    UiBuilder fill = area.child("Fill");
    fill.stretch().sliced("bar_fill", fillColour);
    fill.lastImage()->raycastTarget = false;
    auto& slider = b.go().addComponent<engine::Slider>();
    slider.fillRect = &fill.rect();
    // The starting value is set without telling change listeners, since nobody has moved the bar
    // yet.
    slider.setValueWithoutNotify(value);
    return {&slider, fill.lastImage()};
}

UiBuilder HudWidgets::popup(const UiBuilder& parent, std::string name, std::string_view skin,
                            std::string title, Vector2 size, std::string_view ribbonSkin) {
    UiBuilder panel = parent.child(std::move(name));
    // The dim backdrop also keeps taps off the HUD below.
    panel.stretch().color(Color::fromHex(0x0A0F22A8));
    UiBuilder box = panel.child("Box");
    box.pos({0, -20}).size(size).sliced("panel_" + std::string(skin));
    UiBuilder ribbon = box.child("Ribbon");
    ribbon.anchor({0.5f, 1.0f})
        .pos({0, 58})
        .size({size.x * 0.78f, 124})
        .sliced("button_" + std::string(ribbonSkin));
    ribbon.lastImage()->raycastTarget = false;
    UiBuilder heading = ribbon.child("Title");
    heading.stretch(24, 34, 24, 8);
    label(heading, std::move(title), 56);
    return box;
}

// The listener keeps a Ref instead of a plain reference and tests it at each tap, so a button that
// outlives the HUD does nothing.
void HudWidgets::onClick(engine::Button& button, engine::Ref<UIController> hud,
                         std::function<void(UIController&)> op) {
    button.onClick.addListener([hud, op = std::move(op)] {
        if (hud) {
            op(*hud);
        }
    });
}

void HudWidgets::onHold(engine::Button& button, engine::Ref<UIController> hud,
                        std::function<void(UIController&, bool)> op) {
    // Both listeners need `op`, so each captures its own copy; moving it into the first would
    // leave the second empty. Each also tests the HUD by itself, because it may go away between
    // press and release.
    button.onPointerDownEvent.addListener([hud, op] {
        if (hud) {
            op(*hud, true);
        }
    });
    button.onPointerUpEvent.addListener([hud, op] {
        if (hud) {
            op(*hud, false);
        }
    });
}

} // namespace game
