/*
 * Assembles the garage screen: the 3D stage with the car holder and camera, the unlock view, and
 * the UI on the given panel. build() first gives M_CarEconomy its data, sprites and stage parts,
 * then calls the helpers, which create the widgets and store in the garage those it updates later.
 * Buttons call back into the garage, the shop or the menu controller. The order matters twice:
 * carButton() reads a sprite set at the start of build(), and UI siblings created later lie above
 * earlier ones.
 */
#include "game/scenes/menu/GarageScreenBuilder.h"

#include "engine/camera/OrbitCamera.h"
#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/art/ArtColors.h"
#include "engine/ui/art/CarThumbnail.h"
#include "engine/ui/art/UiArt.h"
#include "game/data/GameEconomy.h"
#include "game/data/M_StaticPrefStrings.h"
#include "game/menu/DollyviewHandler.h"
#include "game/menu/M_CarEconomy.h"
#include "game/menu/M_MenuController.h"
#include "game/menu/M_ShopManager.h"
#include "game/scenes/cars/CarDesigns.h"
#include "game/scenes/gameplay/HudWidgets.h"
#include "game/scenes/menu/GarageStageBuilder.h"
#include "game/scenes/menu/GarageUnlockBuilder.h"
#include "game/scenes/menu/MenuWidgets.h"
#include "game/scenes/menu/ShopWidgets.h"
#include "game/vehicle/CameraRotateButton.h"
#include "game/vehicle/RotateCarOnTouch.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>

namespace game {

namespace {

using engine::Color;
using engine::UiBuilder;
using engine::Vector2;

// Buttons are 236 wide and placed every 256, so 20 units stay free between neighbours.
constexpr Vector2 kCarButton{236.0f, 172.0f};
constexpr float kCarSpacing = 256.0f;
constexpr Vector2 kActionButton{400.0f, 118.0f};
// One colour per stat bar. With kBars below four this no longer compiles; above four, the added
// bars get a default Color, so extend both together.
constexpr Color kBarColours[M_CarEconomy::kBars] = {engine::art::kOrange, engine::art::kGreen,
                                                    engine::art::kBlue, engine::art::kPurple};

// Callers name T themselves, as in onClick<M_CarEconomy>, because it cannot be deduced from a raw
// pointer and a lambda. The handler keeps its own copy of the operation and skips it once the
// target is gone.
template <class T>
void onClick(engine::Button* button, engine::Ref<T> target, std::function<void(T&)> op) {
    button->onClick.addListener([target, op = std::move(op)] {
        if (target) {
            op(*target);
        }
    });
}

// Works on its own copy, byte by byte. Taking each byte as unsigned char matters, since
// std::toupper is undefined for negative values other than EOF.
std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The band across the top; as the panel's first image it is what the screen's slide-in fades.
void topBar(UiBuilder& panel, M_CarEconomy& garage) {
    UiBuilder bar = panel.child("TopBar");
    bar.anchors({0, 1}, {1, 1}).pivot({0.5f, 1}).size({0, 128}).color(Color::fromHex(0x141B33E6));
    UiBuilder back = HudWidgets::roundButton(bar, "BackBtn", "orange", "arrow_left", 110);
    back.anchor({0, 0.5f}).pos({40, 0});
    // The panel is passed along so that the menu action knows which screen to leave.
    ShopWidgets::panelAction(*back.lastButton(), &panel.go(), &M_MenuController::BackToMenuBtn);
    UiBuilder title = bar.child("Title");
    title.anchor({0, 0.5f}).pos({180, 0}).size({520, 100});
    HudWidgets::label(title, "GARAGE", 72, HudWidgets::kGoldText, engine::TextAnchor::MiddleLeft);
    // The coins the prices are paid from, where the buy-car guide points.
    MenuWidgets::balancePill(bar, "Coins", "coin", M_StaticPrefStrings::No_of_Coins)
        .anchor({1, 0.5f})
        .pos({-40, 0});
    UiBuilder name = bar.child("CarName");
    name.anchor({0.5f, 0.5f}).size({900, 100});
    // Left empty here; the garage writes the name of the shown car through this pointer.
    garage.txt_CarName = &HudWidgets::label(name, "", 64);
}

// Drags on the open floor of the screen turn the garage camera round the car.
void orbitArea(UiBuilder& panel, engine::Entity* camera) {
    UiBuilder area = panel.child("OrbitArea");
    // Fully transparent, yet still an image, so the empty floor can receive drags.
    area.stretch(0, 0, 0, 0).color(Color{0, 0, 0, 0});
    auto& trigger = area.go().addComponent<engine::EventTrigger>();
    // Without a camera, or without an OrbitCamera on it, the Ref stays empty and the three
    // handlers do nothing.
    engine::Ref<engine::OrbitCamera> orbit = camera ? camera->getComponent<engine::OrbitCamera>() : nullptr;
    trigger.beginDrag.addListener([orbit](const engine::PointerEvent&) {
        if (orbit) {
            orbit->beginDrag();
        }
    });
    trigger.drag.addListener([orbit](const engine::PointerEvent& e) {
        if (orbit) {
            orbit->drag(e.delta);
        }
    });
    trigger.endDrag.addListener([orbit](const engine::PointerEvent&) {
        if (orbit) {
            orbit->endDrag();
        }
    });
}

// The stat captions are fixed at build time from the first vehicle, so the other vehicles must
// list their attributes in the same order. The bars and numbers start at zero and are reached
// later through the garage's two arrays, where index k is row k.
void statsCard(UiBuilder& panel, M_CarEconomy& garage, const GameEconomy& economy) {
    UiBuilder card = panel.child("Performance");
    card.anchor({0, 1}).pos({40, -156}).size({600, 440}).sliced("panel_navy");
    UiBuilder heading = card.child("Heading");
    heading.anchor({0.5f, 1}).pos({0, -18}).size({560, 70});
    HudWidgets::label(heading, "PERFORMANCE", 44, HudWidgets::kGoldText);
    for (int k = 0; k < M_CarEconomy::kBars; ++k) {
        const auto index = static_cast<std::size_t>(k);
        std::string name = "STAT " + std::to_string(k + 1);
        // With no vehicles, or fewer attributes than bars, the row keeps its numbered name, such
        // as "STAT 3" for k = 2.
        if (!economy.vehicles.empty() && index < economy.vehicles.front().attributes.size()) {
            name = upper(economy.vehicles.front().attributes[index].name);
        }
        UiBuilder row = card.child("Stat" + std::to_string(k));
        // Rows step down by 82 from -96, so the four stand at -96, -178, -260 and -342; at 70 high
        // they leave 12 between them.
        row.anchor({0.5f, 1}).pos({0, -96.0f - 82.0f * static_cast<float>(k)}).size({540, 70});
        UiBuilder label = row.child("Name");
        // With stretched anchors the size is added to the anchored area, so zero fills the upper
        // 45% of the row exactly.
        label.anchors({0, 0.55f}, {1, 1}).size({0, 0});
        HudWidgets::label(label, std::move(name), 28, HudWidgets::kPaleText, engine::TextAnchor::MiddleLeft);
        UiBuilder track = row.child("Bar");
        track.anchor({0, 0}).pos({0, 4}).size({430, 26}).sliced("bar_back");
        UiBuilder fill = track.child("Fill");
        fill.stretch(4, 4, 4, 4).image("bar_fill", kBarColours[index]);
        engine::UiImage* fillImage = fill.lastImage();
        // The filled type is what makes fillAmount cut the bar: 0 shows nothing, 0.5 the left
        // half, 1 the whole width.
        fillImage->type = engine::UiImage::Type::Filled;
        fillImage->fillMethod = engine::UiImage::FillMethod::Horizontal;
        fillImage->fillOrigin = engine::UiImage::kOriginLeft;
        fillImage->fillAmount = 0.0f;
        garage.img_CarMachanics[index] = fillImage;
        UiBuilder value = row.child("Value");
        value.anchor({1, 0}).pos({0, 0}).size({100, 40});
        garage.txt_CarMachanics[index] =
            &HudWidgets::label(value, "0", 34, Color::white(), engine::TextAnchor::MiddleRight);
    }
}

// One plate of the progress panel: a caption over a text that the chests fill.
UiBuilder progressPlate(UiBuilder& box, const char* name, const char* caption, Vector2 at) {
    // The caption takes the top 40% of the plate; the caller puts its own text in the 60% below.
    UiBuilder plate = box.child(name);
    plate.anchor({0, 0}).pos(at).size({190, 104}).sliced("panel_navy");
    UiBuilder heading = plate.child("Caption");
    heading.anchors({0, 0.6f}, {1, 1}).size({0, 0});
    HudWidgets::label(heading, caption, 24, HudWidgets::kPaleText);
    return plate;
}

// Cards and upgrades come with the chests; until then the panel is shown with nothing in it.
void progressPanel(UiBuilder& panel, M_CarEconomy& garage) {
    UiBuilder box = panel.child("ProgressPanel");
    box.anchor({1, 1}).pos({-40, -156}).size({440, 214}).sliced("panel_purple");
    garage.ProgressPanel = &box.go();
    UiBuilder level = box.child("LevelTxt");
    level.anchor({0.5f, 1}).pos({0, -14}).size({400, 56});
    garage.LevelTxt = &HudWidgets::label(level, "", 34, HudWidgets::kGoldText);

    // Two plates of 190 at x = 20 and x = 230 fill the 440 wide box with margins and a gap of 20
    // each.
    UiBuilder cards = progressPlate(box, "CardPanel", "CARDS", {20, 20});
    garage.CardPanel = &cards.go();
    UiBuilder cardText = cards.child("CardTxt");
    cardText.anchors({0, 0}, {1, 0.6f}).size({0, 0});
    garage.CardTxt = &HudWidgets::label(cardText, "", 30);

    UiBuilder upgrades = progressPlate(box, "UpgradePanel", "UPGRADE", {230, 20});
    garage.UpgradePanel = &upgrades.go();
    UiBuilder upgradeText = upgrades.child("UpgradeTxt");
    // This text stops at 30% of the height, higher than the card text, to leave room for the
    // upgrade bar beneath it.
    upgradeText.anchors({0, 0.3f}, {1, 0.6f}).size({0, 0});
    garage.UpgradeTxt = &HudWidgets::label(upgradeText, "", 26);
    UiBuilder track = upgrades.child("UpgradeBar");
    track.anchor({0.5f, 0}).pos({0, 10}).size({160, 22}).sliced("bar_back");
    UiBuilder fill = track.child("UpgradefillImage");
    fill.stretch(3, 3, 3, 3).image("bar_fill", engine::art::kYellow);
    fill.lastImage()->type = engine::UiImage::Type::Filled;
    fill.lastImage()->fillMethod = engine::UiImage::FillMethod::Horizontal;
    // Starts empty, in keeping with the blank texts of the panel.
    fill.lastImage()->fillAmount = 0.0f;
    garage.UpgradefillImage = fill.lastImage();
}

// One car button: the hover art, then child 0 the picture, 1 the lock badge, 2 the equipped badge.
engine::Entity& carButton(UiBuilder& content, M_CarEconomy& garage, int index, const std::string& name) {
    UiBuilder b = content.child("Car" + std::to_string(index));
    // The pivot is the button's centre, so half a spacing is added: index 0 lies at 128 and index
    // 1 at 384. The first button then starts 10 units in from the content's left edge, and the
    // last ends 10 units before its right edge.
    b.anchor({0, 0.5f}).pivot({0.5f, 0.5f}).pos({kCarSpacing * (static_cast<float>(index) + 0.5f), 0});
    b.size(kCarButton).sliced("panel_blue").button();
    // Uses the garage's own sprite object, so build() has to set Non_HoverImg before the row is
    // made.
    b.lastImage()->sprite = garage.Non_HoverImg;

    UiBuilder thumb = b.child("Thumb");
    // The design index wraps round: vehicle number kCount shows the picture of design 0 again, so
    // a longer vehicle list repeats pictures instead of reading past the designs.
    thumb.stretch(10, 34, 10, 8)
        .image(engine::CarThumbnail::paint(CarDesigns::get(index % CarDesigns::kCount).style));
    thumb.lastImage()->preserveAspect = true;
    // Pictures and badges over the button let the pointer through, otherwise they would catch the
    // click meant for the car.
    thumb.lastImage()->raycastTarget = false;

    UiBuilder lock = b.child("Lock");
    // The shade and its padlock start visible, so a car looks locked until the badge is switched
    // off.
    lock.stretch(6, 6, 6, 6).color(Color::fromHex(0x0A0F22A0));
    lock.lastImage()->raycastTarget = false;
    UiBuilder padlock = lock.child("Padlock");
    padlock.size({74, 74}).image("lock");
    padlock.lastImage()->raycastTarget = false;

    UiBuilder badge = b.child("Equipped");
    badge.anchor({1, 1}).pos({12, 12}).size({64, 64}).image("round_green");
    badge.lastImage()->raycastTarget = false;
    UiBuilder tick = badge.child("Check");
    tick.pos({0, 3}).size({38, 38}).image("icon_check");
    tick.lastImage()->raycastTarget = false;
    // Hidden at first, since the equipped car is not looked up here.
    badge.go().setActive(false);

    UiBuilder caption = b.child("Name");
    caption.anchors({0, 0}, {1, 0}).pivot({0.5f, 0}).pos({0, 4}).size({-12, 32});
    HudWidgets::label(caption, upper(name), 22);

    // The index is captured by value, so each button keeps its own number and passes it to
    // OnCarBtnclick.
    onClick<M_CarEconomy>(b.lastButton(), &garage, [index](M_CarEconomy& g) { g.OnCarBtnclick(index); });
    return b.go();
}

void carRow(UiBuilder& panel, M_CarEconomy& garage, const GameEconomy& economy) {
    UiBuilder row = panel.child("CarRow");
    // Stretched across the panel and 80 narrower than it, which leaves 40 free on either side.
    row.anchors({0, 0}, {1, 0}).pivot({0.5f, 0}).pos({0, 14}).size({-80, 214}).sliced("panel_navy");
    UiBuilder viewport = row.child("Viewport");
    viewport.stretch(14, 14, 14, 14);
    // Cuts off the buttons that slide out of the viewport, so they do not show past the row's
    // frame.
    viewport.go().addComponent<engine::ClipRect>();
    UiBuilder content = viewport.child("Content");
    const auto count = static_cast<float>(economy.vehicles.size());
    // The width follows the vehicle count: 10 cars give 2560 units. Pivot and anchor on the left
    // make the row start at car 0. With no vehicles the width is zero and no buttons are made.
    content.anchor({0, 0.5f}).pivot({0, 0.5f}).pos({0, 0}).size({kCarSpacing * count, kCarButton.y});
    auto& scroll = row.go().addComponent<engine::ScrollView>();
    scroll.content = &content.rect();
    scroll.viewport = &viewport.rect();
    scroll.vertical = false;
    // Clamped stops the row at its first and last car, with no overshoot.
    scroll.movementType = engine::ScrollView::MovementType::Clamped;
    garage._contentSlider = &scroll;
    for (std::size_t i = 0; i < economy.vehicles.size(); ++i) {
        // Buttons are added in vehicle order, so CarBtns[i] belongs to economy.vehicles[i]; the
        // number given to the click handler relies on that.
        garage.CarBtns.emplace_back(
            &carButton(content, garage, static_cast<int>(i), economy.vehicles[i].name));
    }
}

// Next, Equip and the buy group share one column, and their lowest buttons lie in the same place.
// The garage gets a pointer to each of the three, and just one should be active at a time.
void actions(UiBuilder& panel, M_CarEconomy& garage, M_ShopManager& shop) {
    UiBuilder column = panel.child("Actions");
    // Room for three buttons of 118 and two gaps of 20: 3 * 118 + 40 = 394.
    column.anchor({1, 0}).pos({-40, 250}).size({kActionButton.x, 3 * kActionButton.y + 40});
    const engine::Ref<M_CarEconomy> screen = &garage;

    UiBuilder next = HudWidgets::wideButton(column, "Next", "green", "icon_play", "NEXT", kActionButton);
    next.anchor({0.5f, 0});
    engine::Ref<engine::Entity> panelRef = &panel.go();
    next.lastButton()->onClick.addListener([panelRef] {
        // The menu controller is looked up at click time, so it need not exist while the screen is
        // being built.
        if (auto* menu = M_MenuController::_instance.get()) {
            menu->MoveToLevelScreen(panelRef.get());
        }
    });
    garage.go_btn_next = &next.go();

    UiBuilder equip = HudWidgets::wideButton(column, "Equip", "orange", "icon_check", "EQUIP", kActionButton);
    equip.anchor({0.5f, 0});
    onClick<M_CarEconomy>(equip.lastButton(), screen, [](M_CarEconomy& g) { g.OnEquipBtn(); });
    garage.go_btn_equip = &equip.go();

    // Buying shows the prices on its buttons, and the video that lends the car for a visit.
    UiBuilder buy = column.child("Buy");
    // The group fills the column, so its buttons use the same positions as Next and Equip, and
    // switching this one object shows or hides the three together.
    buy.stretch();
    garage.go_btn_Buy = &buy.go();
    UiBuilder coins = HudWidgets::wideButton(buy, "BuyCoins", "green", "coin", "0", kActionButton);
    coins.anchor({0.5f, 0});
    // The price text is found by the child name "Label" that the wide button gives it; the "0"
    // stands until the garage writes a price.
    garage._CarsCoinsPrice_txt = coins.go().findChild("Label")->getComponent<engine::Text>();
    onClick<M_ShopManager>(coins.lastButton(), &shop, [](M_ShopManager& s) { s.BuyCarWithCoins(); });
    UiBuilder gems = HudWidgets::wideButton(buy, "BuyDiamonds", "purple", "diamond", "0", kActionButton);
    // Stacked upwards in steps of 138, a button height plus 20: coins at 0, diamonds at 138, the
    // video at 276, whose top meets the column's height of 394.
    gems.anchor({0.5f, 0}).pos({0, kActionButton.y + 20});
    garage._CarsDiamondPrice_txt = gems.go().findChild("Label")->getComponent<engine::Text>();
    onClick<M_ShopManager>(gems.lastButton(), &shop, [](M_ShopManager& s) { s.BuyCarWithDiamonds(); });
    UiBuilder tryOnce =
        HudWidgets::wideButton(buy, "TryOnce", "orange", "icon_video", "TRY ONCE", kActionButton);
    tryOnce.anchor({0.5f, 0}).pos({0, 2 * (kActionButton.y + 20)});
    onClick<M_CarEconomy>(tryOnce.lastButton(), screen, [](M_CarEconomy& g) { g.TryOnceCar(); });
}

// Hold it and slide to turn the showroom car; above the orbit area, so it takes the press.
void turnButton(UiBuilder& panel, engine::Entity& car) {
    // The turning component goes on the car holder and its button component on the UI, so both
    // must be added for the pair to be complete.
    car.addComponent<RotateCarOnTouch>();
    UiBuilder turn = HudWidgets::roundButton(panel, "CameraRotateBtn", "purple", "icon_restart", 110);
    // Left, between the stats card and the car row.
    turn.anchor({0, 0}).pos({110, 340});
    turn.go().addComponent<CameraRotateButton>();
}

} // namespace

engine::Entity& GarageScreenBuilder::build(engine::Scene& scene, engine::Entity& panel, M_CarEconomy& garage,
                                           M_ShopManager& shop) {
    // The shared economy is used, not a copy, so the garage, the stage and the widgets are built
    // from the same vehicle list.
    GameEconomy& economy = GameEconomy::shared();
    garage._gameEconomy = &economy;
    garage._vehicalPanel = &panel;
    garage.HoverImg = engine::UiArt::sprite("panel_yellow");
    garage.Non_HoverImg = engine::UiArt::sprite("panel_blue");

    // The stage has to exist before the UI: the orbit area needs its camera, and the unlock view
    // and the turn button need its car holder.
    const GarageStageBuilder::Parts stage = GarageStageBuilder::build(scene, economy);
    garage._MainCar = stage.holder;
    garage.unlockSprite = stage.unlockSprite;
    DollyviewHandler& unlockView = GarageUnlockBuilder::build(scene, *stage.holder);
    // Tells the unlock view which screen it covers, namely this panel.
    unlockView.coveredScreen = &panel;
    garage._dollyView = &unlockView;

    UiBuilder root(panel);
    // The orbit area goes first so that every control of the screen lies above it.
    orbitArea(root, stage.camera);
    topBar(root, garage);
    statsCard(root, garage, economy);
    progressPanel(root, garage);
    carRow(root, garage, economy);
    actions(root, garage, shop);
    turnButton(root, *stage.holder);
    // The caller gets the garage camera, which belongs to the stage and not to the panel.
    return *stage.camera;
}

} // namespace game
