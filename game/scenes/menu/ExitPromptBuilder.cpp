/*
 * Builds the quit prompt on a canvas of its own, with the AppExitScript on the canvas and the
 * visible box below it. The buttons call the script's Btn_Yes and Btn_No through a Ref, so a click
 * after the script is gone does nothing.
 */
#include "game/scenes/menu/ExitPromptBuilder.h"

#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "game/ads/AppExitScript.h"
#include "game/scenes/gameplay/HudWidgets.h"

namespace game {

using engine::UiBuilder;

namespace {

void onClick(const UiBuilder& b, engine::Ref<AppExitScript> prompt, void (AppExitScript::*op)()) {
    b.lastButton()->onClick.addListener([prompt, op] {
        if (AppExitScript* p = prompt.get()) {
            (p->*op)();
        }
    });
}

} // namespace

AppExitScript& ExitPromptBuilder::build(engine::Scene& scene) {
    UiBuilder canvas = UiBuilder::canvas(scene, "AppExit", kCanvasOrder);
    auto& prompt = canvas.go().addComponent<AppExitScript>();
    UiBuilder box = HudWidgets::popup(canvas, "PanelBg", "blue", "QUIT?", {760, 520}, "red");
    UiBuilder words = box.child("Question");
    words.pos({0, 40}).size({640, 160});
    HudWidgets::label(words, "Leave the stunt park\nfor now?", 44);
    UiBuilder yes = HudWidgets::wideButton(box, "Btn_Yes", "red", "icon_check", "QUIT", {300, 120});
    // At 300 wide and 170 either side of the centre, the two buttons leave 40 between them.
    yes.anchor({0.5f, 0.0f}).pos({-170, 50});
    onClick(yes, &prompt, &AppExitScript::Btn_Yes);
    UiBuilder no = HudWidgets::wideButton(box, "Btn_No", "green", "icon_play", "STAY", {300, 120});
    no.anchor({0.5f, 0.0f}).pos({170, 50});
    onClick(no, &prompt, &AppExitScript::Btn_No);
    // The popup helper returns the inner box; its parent is what gets hidden, so the backdrop goes
    // with it. The canvas stays active, and the script on it too.
    engine::Entity* panel = box.go().parent();
    prompt.PanelBg = panel;
    panel->setActive(false);
    return prompt;
}

} // namespace game
