/*
 * Assembles the driver selection screen from two halves: a 3D stage built in the scene and the UI
 * on the given panel. The stage comes first, because the Screen component takes its drivers,
 * animators and voices from it. The helpers then lay out the controls and wire them to the Screen,
 * the shop or the menu controller, storing in the Screen the widgets it has to change later. Click
 * and drag handlers hold the Screen or its panel through a Ref, not a raw pointer. The stage is
 * not a child of the panel, so its visibility is set separately at the end.
 */
#include "game/scenes/menu/CharacterScreenBuilder.h"

#include "engine/ads/AdsSdk.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "game/data/GameEconomy.h"
#include "game/menu/CharacterSelectionScreen.h"
#include "game/menu/M_MenuController.h"
#include "game/menu/M_ShopManager.h"
#include "game/scenes/characters/CharacterStage.h"
#include "game/scenes/gameplay/HudWidgets.h"
#include "game/scenes/menu/ShopWidgets.h"

namespace game {

using engine::Color;
using engine::UiBuilder;
using Screen = CharacterSelectionScreen;
using Menu = M_MenuController;

namespace {

void topBar(const UiBuilder& panel, M_ShopManager& shop) {
    UiBuilder back = ShopWidgets::header(panel, shop, "CHOOSE YOUR DRIVER", 760);
    // The panel goes along with the menu method, so the menu action knows which screen it was
    // called from.
    ShopWidgets::panelAction(*back.lastButton(), &panel.go(), &Menu::BackBtn);
    UiBuilder store = HudWidgets::roundButton(panel, "ShopBtn", "yellow", "icon_shop", 110);
    store.anchor({1, 1}).pos({-60, -160});
    ShopWidgets::panelAction(*store.lastButton(), &panel.go(), &Menu::ShopScreenBtn);
}

// The carousel turns under a drag anywhere behind the buttons.
void dragArea(const UiBuilder& panel, Screen& screen) {
    UiBuilder area = panel.child("DragArea");
    // The transparent colour gives the area an invisible image, which lets it receive pointer
    // events.
    area.stretch().color(Color{0, 0, 0, 0});
    auto& trigger = area.go().addComponent<engine::EventTrigger>();
    // The handlers test this Ref before use, so an event that arrives after the screen is gone is
    // ignored.
    const engine::Ref<Screen> s = &screen;
    trigger.pointerDown.addListener([s](const engine::PointerEvent&) {
        if (s) {
            s->Draging(true);
        }
    });
    trigger.pointerUp.addListener([s](const engine::PointerEvent&) {
        if (s) {
            s->Draging(false);
        }
    });
}

void arrows(const UiBuilder& panel, Screen& screen) {
    UiBuilder left = HudWidgets::roundButton(panel, "LeftBtn", "blue", "arrow_left", 150);
    left.anchor({0, 0.5f}).pos({90, 20});
    ShopWidgets::onClick<Screen>(*left.lastButton(), &screen, [](Screen& s) { s.Left(); });
    UiBuilder right = HudWidgets::roundButton(panel, "RightBtn", "blue", "arrow_right", 150);
    right.anchor({1, 0.5f}).pos({-90, 20});
    ShopWidgets::onClick<Screen>(*right.lastButton(), &screen, [](Screen& s) { s.Right(); });
}

// Select, buy and next share one place: the screen shows one of them at a time.
UiBuilder actionButton(const UiBuilder& bottom, const char* name, const char* skin, const char* icon,
                       const char* caption) {
    // The fixed size and position make the buttons overlap exactly; showing two at once would
    // leave one covered.
    UiBuilder b = HudWidgets::wideButton(bottom, name, skin, icon, caption, {440, 140});
    b.anchor({0.5f, 0}).pos({0, 30});
    return b;
}

void bottomBar(const UiBuilder& panel, Screen& screen) {
    UiBuilder bottom = panel.child("Bottom");
    bottom.anchor({0.5f, 0}).size({1200, 320});

    UiBuilder plate = bottom.child("NamePlate");
    plate.anchor({0.5f, 0}).pos({0, 190}).size({520, 100}).sliced("panel_navy");
    plate.lastImage()->raycastTarget = false;
    UiBuilder name = plate.child("txt_character_name");
    name.stretch(20, 10, 20, 8);
    // The name starts empty, and the screen writes it through this pointer.
    screen._txt_character_name = &HudWidgets::label(name, "", 54, HudWidgets::kGoldText);

    UiBuilder select = actionButton(bottom, "SelectBtn", "green", "icon_check", "SELECT");
    ShopWidgets::onClick<Screen>(*select.lastButton(), &screen, [](Screen& s) { s.OnSelectCharacter(); });
    screen.selectbtn = &select.go();

    UiBuilder next = actionButton(bottom, "NextBtn", "blue", "icon_play", "NEXT");
    // The Screen component sits on the panel, so its entity is the panel the menu is asked to
    // leave for the level screen.
    const engine::Ref<engine::Entity> screenPanel = &screen.entity();
    next.lastButton()->onClick.addListener([screenPanel] {
        if (Menu* menu = Menu::_instance.get()) {
            menu->MoveToLevelScreen(screenPanel.get());
        }
    });
    screen.nextbtn = &next.go();

    UiBuilder buy = actionButton(bottom, "BuyBtn", "orange", "coin", "0");
    ShopWidgets::onClick<Screen>(*buy.lastButton(), &screen, [](Screen& s) { s.OnBuyCharacter(); });
    screen.buybtn = &buy.go();
    // The price text is found by the object name "Label" inside the wide button; a rename there
    // must be matched here.
    screen._txt_character_charges = buy.go().findDescendant("Label")->getComponent<engine::Text>();

    UiBuilder tryOnce =
        HudWidgets::wideButton(bottom, "TryOnceBtn", "purple", "icon_video", "TRY", {260, 120});
    // Sits beside the shared place instead of in it: the action button reaches 220 from the
    // centre, this one spans 260 to 520, which leaves a gap of 40.
    tryOnce.anchor({0.5f, 0}).pos({390, 40});
    ShopWidgets::onClick<Screen>(*tryOnce.lastButton(), &screen, [](Screen& s) { s.TryOnce(); });
    screen._tryOncebtn = &tryOnce.go();
}

} // namespace

void CharacterScreenBuilder::build(engine::Scene& scene, engine::Entity& panel, M_ShopManager& shop) {
    const int count = static_cast<int>(GameEconomy::shared().characters.size());
    const CharacterStage::Parts stage = CharacterStage::build(scene, count);

    UiBuilder root(panel);
    // The second inset is the bottom one and keeps the banner ad's strip free of controls.
    root.stretch(0.0f, engine::AdsSdk::kBannerStripHeight, 0.0f, 0.0f);
    auto& screen = panel.addComponent<Screen>();
    screen._shopManager = &shop;
    // The three lists are filled in step, so one index means the same driver in each of them; the
    // stage was built for the same count.
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        screen._characters.emplace_back(stage.drivers[at]);
        screen.anims.emplace_back(stage.animators[at]);
        screen._charactersAudios.emplace_back(stage.voices[at]);
    }

    // Goes first so that the controls built after it lie on top and get their presses before the
    // drag area does.
    dragArea(root, screen);
    topBar(root, shop);
    arrows(root, screen);
    bottomBar(root, screen);

    screen.stage = stage.root;
    // Matches the stage to the panel's present state; otherwise the drivers would stand in the
    // scene while another screen is open.
    stage.root->setActive(panel.activeInHierarchy());
}

} // namespace game
