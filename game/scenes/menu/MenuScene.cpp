/*
 * Assembles the menu scene in one pass: controllers first, then the 3D stage and world, the canvas
 * with its screen panels, and last the flow and the intro. Much of the work is storing references
 * in the one menu controller, which later steps and the button callbacks read back, so panels and
 * cameras must be stored before the calls that use them. The sub-screens are empty panels made
 * here and filled by their own builders, while the main screen is laid out in place. A saved
 * preference decides in the closing intro step whether the finished menu starts live or held back.
 */
#include "game/scenes/menu/MenuScene.h"

#include "engine/ads/AdsSdk.h"
#include "engine/camera/OrbitCamera.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "game/data/GameEconomy.h"
#include "game/data/M_StaticPrefStrings.h"
#include "game/level/FlowManager.h"
#include "game/level/LevelSetting.h"
#include "game/level/SceneManage.h"
#include "game/menu/CharacterSelectionScreen.h"
#include "game/menu/IntroductoryVideo.h"
#include "game/menu/M_CarEconomy.h"
#include "game/menu/M_MenuController.h"
#include "game/menu/M_ShopManager.h"
#include "game/menu/MenuScreensAnimations.h"
#include "game/rewards/ProfileScript.h"
#include "game/rewards/RewardHandler.h"
#include "game/scenes/gameplay/HudWidgets.h"
#include "game/scenes/menu/CharacterScreenBuilder.h"
#include "game/scenes/menu/ExitPromptBuilder.h"
#include "game/scenes/menu/GarageScreenBuilder.h"
#include "game/scenes/menu/IntroductoryVideoBuilder.h"
#include "game/scenes/menu/LevelScreenBuilder.h"
#include "game/scenes/menu/MenuPopupsBuilder.h"
#include "game/scenes/menu/MenuRewardsBuilder.h"
#include "game/scenes/menu/MenuStageBuilder.h"
#include "game/scenes/menu/MenuWidgets.h"
#include "game/scenes/menu/MenuWorldBuilder.h"
#include "game/scenes/menu/PromotionBuilder.h"
#include "game/scenes/menu/RatingBuilder.h"
#include "game/scenes/menu/ShopScreenBuilder.h"
#include "game/scenes/menu/ShowOnIntroEnd.h"

namespace game {

using engine::Color;
using engine::UiBuilder;
using engine::Vector2;
using Menu = M_MenuController;
using Anim = MenuScreensAnimations;

namespace {

// Where the play button sits, and where it sits on a tablet's taller screen.
// Clear above the bottom row, which runs under it on a 4:3 screen.
constexpr Vector2 kPlayAt{0.0f, 140.0f};
// Ten units higher than kPlayAt. The button is built at kPlayAt; this position is only handed to
// the controller together with the button's rect.
constexpr engine::Vector3 kPlayOnTablet{0.0f, 150.0f, 0.0f};

// A full-screen screen panel with its slide component; its first child is the background that fades in
// to full alpha: a soft shade rising from the bottom edge, so the 3D stage still shows above it.
UiBuilder screenPanel(const UiBuilder& canvas, std::string name, Color shade, Anim::Screen tag) {
    UiBuilder panel = canvas.child(std::move(name));
    // Every screen lays out above the banner's strip, so no control lies under an ad.
    panel.stretch(0.0f, engine::AdsSdk::kBannerStripHeight, 0.0f, 0.0f);
    // Made before the caller can add content, which is what keeps it the panel's first child.
    UiBuilder bg = panel.child("Background");
    bg.anchor({0.5f, 0.0f}).pos({0, -420}).size({3600, 1000}).image("glow", shade);
    // At 3600 by 1000 the shade covers a large part of the screen, so it must not take touches
    // meant for what lies behind it.
    bg.lastImage()->raycastTarget = false;
    // Overrides the alpha of the shade colour: a caller's FF would otherwise show at full strength
    // before the fade has begun.
    bg.lastImage()->setAlpha(0.0f);
    auto& anim = panel.go().addComponent<Anim>();
    anim._screen = tag;
    return panel;
}

// The panel must come from screenPanel, which adds the component; there is no fallback for a panel
// without one.
Anim& animOf(const UiBuilder& panel) {
    return *panel.go().getComponent<Anim>();
}

// `b` must be the builder that made the button, since lastButton is read from it. Adding children
// to `b` first is fine, as they get builders of their own. The button also joins _MainMenuBtns, in
// call order: left column, right column, play, then the bottom row, twelve from mainScreen in all.
void bind(const UiBuilder& b, Menu& menu, void (*op)(Menu&)) {
    MenuWidgets::onClick(*b.lastButton(), &menu, op);
    menu._MainMenuBtns.emplace_back(b.lastButton());
}

// Lays out the main panel and sorts its groups by the edge they slide from: logo and balances up,
// the columns left and right, play and the bottom row down. A group moves as one because only its
// container's rect is listed, so a new button placed inside a container needs no entry of its own.
// Unlike the sub-screens, this panel is left active.
void mainScreen(const UiBuilder& canvas, Menu& menu) {
    UiBuilder panel = screenPanel(canvas, "MainMenu", Color::fromHex(0x0A0F22FF), Anim::Screen::none);
    menu._MenuPanel = &panel.go();
    Anim& anim = animOf(panel);

    UiBuilder logo = panel.child("Logo");
    logo.anchor({0, 1}).pos({60, -30}).size({720, 200});
    UiBuilder title = logo.child("Title");
    // The title takes the upper 60% of the 200-high logo, 120 units, and the subtitle the 80 below
    // it.
    title.anchors({0, 0.4f}, {1, 1});
    HudWidgets::label(title, "STUNT CAR", 120, HudWidgets::kGoldText, engine::TextAnchor::MiddleLeft);
    UiBuilder subtitle = logo.child("Subtitle");
    subtitle.anchors({0, 0}, {1, 0.4f});
    HudWidgets::label(subtitle, "RAMPS  FLIPS  GLORY", 46, Color::white(), engine::TextAnchor::MiddleLeft);
    anim._UpObjects.emplace_back(&logo.rect());

    UiBuilder balances = panel.child("Balances");
    balances.anchor({1, 1}).pos({-40, -50}).size({720, 100});
    // Two pills of 330 at opposite ends of a 720-wide row leave a gap of 60; wider pills would
    // need a wider row.
    MenuWidgets::balancePill(balances, "Coins", "coin", M_StaticPrefStrings::No_of_Coins).anchor({0, 0.5f});
    MenuWidgets::balancePill(balances, "Diamonds", "diamond", M_StaticPrefStrings::No_Of_Diamond)
        .anchor({1, 0.5f});
    anim._UpObjects.emplace_back(&balances.rect());

    // One button of a column: its name, skin, icon, caption and what it does.
    struct Entry {
        // Doubles as the entity's name and as the key that picks out the button with a timer
        // below.
        const char* name;
        const char* skin;
        const char* icon;
        const char* caption;
        // A plain function pointer, so the lambdas in the tables can capture nothing; the
        // controller reaches them as the argument.
        void (*op)(Menu&);
    };
    UiBuilder left = panel.child("LeftColumn");
    // Runs from under the logo down to the banner's strip; the quit button keeps to the right corner.
    left.anchor({0, 0.5f}).pos({60, -40}).size({160, 660});
    // Centre of the first button, measured from the column's middle. Steps of 160 give 215, 55,
    // -105 and -265, so the last 120-high button ends at -325, just inside the 660-high column.
    float y = 215.0f;
    for (const Entry& s :
         {Entry{"SettingsBtn", "purple", "icon_settings", "SETTINGS", [](Menu& m) { m.SettingPanelOpen(); }},
          Entry{"FreeCoinsBtn", "green", "icon_video", "FREE 2000", [](Menu& m) { m.Free2000Coins(); }},
          Entry{"DoubleBtn", "orange", "icon_plus", "2X ALL",
                [](Menu& m) { m.AllCoinsAndDiamonds2XPopup(true); }},
          Entry{"DiamondsBtn", "blue", "icon_video", "DIAMONDS",
                [](Menu& m) { m.VideoFor2DiamondsPopup(true); }}}) {
        UiBuilder b = HudWidgets::roundButton(left, s.name, s.skin, s.icon, 120);
        b.pos({0, y});
        UiBuilder caption = b.child("Caption");
        caption.anchor({0.5f, 0}).pos({0, -36}).size({220, 40});
        HudWidgets::label(caption, s.caption, 28);
        bind(b, menu, s.op);
        // Compared as a string_view because == on two const char pointers would compare addresses,
        // not text. The timer's label starts empty and is handed to the controller.
        if (std::string_view(s.name) == "DoubleBtn") {
            UiBuilder timer = b.child("Timer");
            timer.anchor({1, 0.5f}).pos({140, 0}).size({220, 50});
            menu.DoubleCoinsTimerText =
                &HudWidgets::label(timer, "", 34, HudWidgets::kGoldText, engine::TextAnchor::MiddleLeft);
        }
        y -= 160.0f;
    }
    anim._LeftObjects.emplace_back(&left.rect());

    UiBuilder right = panel.child("RightColumn");
    right.anchor({1, 0.5f}).pos({-60, -20}).size({460, 600});
    // Buttons sit at 220, 80, -60 and -200; being 128 high in steps of 140, they keep 12 units
    // between them.
    y = 220.0f;
    // The callbacks read _MenuPanel from the controller at tap time, so nothing here holds a
    // pointer to the panel.
    for (const Entry& w : {Entry{"GarageBtn", "blue", "icon_garage", "GARAGE",
                                 [](Menu& m) { m.VehicalScreenBtn(m._MenuPanel.get()); }},
                           Entry{"ShopBtn", "purple", "icon_shop", "SHOP",
                                 [](Menu& m) { m.ShopScreenBtn(m._MenuPanel.get()); }},
                           Entry{"CharactersBtn", "orange", "icon_trophy", "DRIVERS",
                                 [](Menu& m) { m.MovetoCharacterSelection(m._MenuPanel.get()); }},
                           Entry{"ModesBtn", "red", "icon_play", "MODES",
                                 [](Menu& m) { m.MoveToLevelScreen(m._MenuPanel.get()); }}}) {
        UiBuilder b = HudWidgets::wideButton(right, w.name, w.skin, w.icon, w.caption, {440, 128});
        b.pos({0, y});
        bind(b, menu, w.op);
        // Close enough that the last button stays above the bottom row on a tall screen.
        y -= 140.0f;
    }
    anim._RightObjects.emplace_back(&right.rect());

    UiBuilder play = HudWidgets::wideButton(panel, "PlayBtn", "green", "icon_play", "PLAY", {560, 170});
    play.anchor({0.5f, 0}).pos(kPlayAt);
    bind(play, menu, [](Menu& m) { m.Playbtn(m._MenuPanel.get()); });
    menu._rect_playBtn = &play.rect();
    menu.iPad_Pos_and_scale = {kPlayOnTablet};
    anim._DownObjects.emplace_back(&play.rect());

    UiBuilder corner = panel.child("BottomRow");
    // Stretched across the full width, so the 0 adds nothing to it; the bottom pivot makes the 140
    // of height grow upward from the panel's edge, which already lies above the banner's strip.
    corner.anchors({0, 0}, {1, 0}).pivot({0.5f, 0}).size({0, 140});
    // Slots every 140 from either end: chest, daily, share and icon ad clear of the left column's
    // captions; more, like, quit and rate from the right corner.
    UiBuilder quit = HudWidgets::roundButton(corner, "QuitBtn", "red", "icon_close", 110);
    quit.anchor({1, 0.5f}).pos({-340, 0});
    bind(quit, menu, [](Menu& m) { m.Quitbtn(); });
    UiBuilder like = HudWidgets::roundButton(corner, "LikeBtn", "yellow", "star", 110);
    like.anchor({1, 0.5f}).pos({-200, 0});
    bind(like, menu, [](Menu& m) { m.Like(); });
    UiBuilder more = HudWidgets::roundButton(corner, "MoreBtn", "blue", "icon_plus", 110);
    more.anchor({1, 0.5f}).pos({-60, 0});
    bind(more, menu, [](Menu& m) { m.More(); });
    anim._DownObjects.emplace_back(&corner.rect());
}

// A screen panel another builder fills; the builder brings the screen's own top bar and back button.
UiBuilder subScreen(const UiBuilder& canvas, std::string name, Anim::Screen tag) {
    UiBuilder panel = screenPanel(canvas, std::move(name), Color::fromHex(0x101C3CFF), tag);
    // Hidden from the start, so the main panel is the one screen showing once the build is done.
    // The builders still fill it while it is inactive.
    panel.go().setActive(false);
    return panel;
}

// The first start's fly-through holds the menu back (its camera, controller and canvas) until it hands
// over; once it has been seen it hands over on its first frame, and nothing is held back.
void intro(engine::Scene& scene, const IntroductoryVideoBuilder::Landmarks& landmarks, Menu& menu,
           engine::Entity& flow, engine::Entity& canvas) {
    IntroductoryVideo& video = IntroductoryVideoBuilder::build(scene, landmarks);
    video.flowManager = &flow;
    video.MMController = &menu;
    // The controller keeps the camera component, but switching it off works on the entity; with no
    // camera stored this stays null.
    engine::Entity* menuCamera = menu._MenuBg_camera ? &menu._MenuBg_camera->entity() : nullptr;
    video.MMCamera = menuCamera;
    // Attached before the early return, so the canvas is linked to the intro's end on a first
    // start and on later ones alike.
    video.entity().addComponent<ShowOnIntroEnd>().shown = &canvas;
    // Any non-zero value counts as seen, and a missing key reads as 0, which is a first start. The
    // key is only read here.
    if (engine::Preferences::current().getInt(IntroductoryVideo::kCutsceneShow, 0) != 0) {
        return;
    }
    // Each thing switched off here was linked above to the video or to ShowOnIntroEnd. Holding
    // back something further needs such a link too, or it would stay off.
    menu.setEnabled(false);
    engine::setActive(menuCamera, false);
    canvas.setActive(false);
}

// The first back button on a screen, which its builder made.
engine::Button& backButtonOf(engine::Entity& panel) {
    // Call it only after the screen's builder has run: the button is found by name, so renaming
    // "BackBtn" in MenuWidgets::topBar breaks this lookup.
    return *panel.findDescendant("BackBtn")->getComponent<engine::Button>();
}

} // namespace

void MenuScene::build(engine::Scene& scene) {
    GameEconomy& economy = GameEconomy::shared();
    scene.createObject("SceneManage").addComponent<SceneManage>();
    scene.createObject("RewardHandler").addComponent<RewardHandler>();
    auto& menu = scene.createObject("MenuController").addComponent<Menu>();
    menu.gameEconomy = &economy;
    auto& shop = scene.createObject("ShopManager").addComponent<M_ShopManager>();
    auto& garage = scene.createObject("CarEconomy").addComponent<M_CarEconomy>();
    auto& levels = scene.createObject("LevelSetting").addComponent<LevelSetting>();
    menu._ShopManager = &shop;
    menu._CarEconomy = &garage;
    menu._levelSetting = &levels;
    // Stores the menu's background camera in the controller, which the intro step reads at the
    // end.
    MenuStageBuilder::build(scene, menu, economy);
    const IntroductoryVideoBuilder::Landmarks landmarks = MenuWorldBuilder::build(scene);

    UiBuilder canvas = UiBuilder::canvas(scene, "_Canvas");
    menu._Canvas = canvas.go().getComponent<engine::Canvas>();
    UiBuilder frame = canvas.child("_lvlBgImg");
    frame.stretch();
    menu._lvlBgImg = &frame.rect();

    UiBuilder characters = subScreen(canvas, "CharacterSelection", Anim::Screen::none);
    menu._CharacterSelectionPanel = &characters.go();
    mainScreen(canvas, menu);
    UiBuilder vehicles = subScreen(canvas, "VehicalSelection", Anim::Screen::vehical);
    menu._VehicalSelectionPanel = &vehicles.go();
    UiBuilder store = subScreen(canvas, "Shop", Anim::Screen::none);
    menu._ShopPanel = &store.go();
    // The level panel is named "Lvls": its slide component leaves it without a fading background.
    UiBuilder levelPanel = subScreen(canvas, "Lvls", Anim::Screen::level);
    menu._lvlPanel = &levelPanel.go();
    // All five screens share the one full-canvas rect. The main panel's pointer is valid here
    // because mainScreen has stored it.
    for (engine::Entity* panel :
         {menu._MenuPanel.get(), &vehicles.go(), &store.go(), &levelPanel.go(), &characters.go()}) {
        panel->getComponent<Anim>()->_lvlBgImg = menu._lvlBgImg;
    }

    engine::Entity& showroom = GarageScreenBuilder::build(scene, vehicles.go(), garage, shop);
    ShopScreenBuilder::build(scene, store.go(), shop);
    LevelScreenBuilder::build(scene, levelPanel.go(), levels);
    CharacterScreenBuilder::build(scene, characters.go(), shop);
    // The character camera is optional: without the component, its stage or the named entity, the
    // controller's field is left as it was.
    if (const auto* drivers = characters.go().getComponent<CharacterSelectionScreen>();
        drivers && drivers->stage) {
        if (engine::Entity* eye = drivers->stage->findDescendant("CharacterCamera")) {
            menu._characterCamera = eye->getComponent<engine::Camera>();
        }
    }
    // Despite the field's name this is the garage's camera; the entity tagged "MainCamera" is the
    // menu's background camera.
    menu._mainCamera = showroom.getComponent<engine::Camera>();
    menu._mainCameraOrbit = showroom.getComponent<engine::OrbitCamera>();
    menu._vechialSelectionBackBtn = vehicles.go().findDescendant("BackBtn");
    menu._VehicalSelectionBtns.emplace_back(&backButtonOf(vehicles.go()));
    menu._ShopScreenBtns.emplace_back(&backButtonOf(store.go()));
    menu._lvlBtns.emplace_back(&backButtonOf(levelPanel.go()));

    MenuPopupsBuilder::build(canvas, menu);
    MenuRewardsBuilder::build(canvas, menu, shop);
    ProfileScript& profile = MenuPopupsBuilder::profile(canvas, menu);
    RatingBuilder::build(scene, canvas, menu);
    PromotionBuilder::build(menu);

    engine::Entity& flowGo = scene.createObject("FlowManager");
    // Switched off before the component goes on and still off when the build ends; the intro
    // receives this entity as its flowManager.
    flowGo.setActive(false);
    auto& flow = flowGo.addComponent<FlowManager>();
    flow.profileScript = &profile;
    flow._MMController = &menu;
    flow.levelSetting = &levels;
    flow.gameEconomy = &economy;
    ExitPromptBuilder::build(scene);
    // Must stay last: it may disable the controller and hide the canvas, which the steps above are
    // still filling.
    intro(scene, landmarks, menu, flowGo, canvas.go());
}

} // namespace game
