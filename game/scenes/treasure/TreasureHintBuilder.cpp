/*
 * Adds a chest button and a hidden pointing hand to an existing popup box, then gives the popup's
 * panel a ForceOpenTreasure that knows the hand and the popup's buttons.
 */
#include "game/scenes/treasure/TreasureHintBuilder.h"

#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "game/level/UIController.h"
#include "game/rewards/ForceOpenTreasure.h"
#include "game/scenes/gameplay/HudWidgets.h"

namespace game {

void TreasureHintBuilder::build(const engine::UiBuilder& box, UIController& hud) {
    // The hint goes on the box's parent, so a box without one gets nothing added.
    engine::Entity* panel = box.go().parent();
    if (!panel) {
        return;
    }
    engine::UiBuilder chest = HudWidgets::roundButton(box, "TreasureBtn", "purple", "chest_gold", 130);
    chest.anchor({0, 1}).pos({40, -40});
    HudWidgets::onClick(*chest.lastButton(), &hud, [](UIController& c) { c.ShowTreasurePanel(); });
    engine::UiBuilder hand = box.child("hand");
    hand.anchor({0, 1}).pos({290, 77}).size({120, 120}).image("hand");
    hand.lastImage()->raycastTarget = false;
    hand.go().setActive(false);

    auto& hint = panel->addComponent<ForceOpenTreasure>();
    // Searches by entity name at build time, so the box's own buttons must exist before this runs.
    // A missing or renamed button yields null instead of stopping the build.
    const auto button = [&box](const char* name) -> engine::Button* {
        engine::Entity* e = box.go().findDescendant(name);
        return e ? e->getComponent<engine::Button>() : nullptr;
    };
    hint.Restart = button("_go_lvl_complete_restartBtn");
    hint.Menu = button("Menu");
    hint.Finance = button("Give2x");
    hint.Next = button("_go_lvl_complete_loadNExtLvlbtn");
    hint.hand = &hand.rect();
}

} // namespace game
