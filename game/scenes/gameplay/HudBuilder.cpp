/*
 * Builds the driving HUD on one canvas and hands out its live parts in two ways: what the HUD
 * controller drives goes into UIController's fields, and what the level, the cars, the slingshot
 * and the fuel system need goes into Refs. The helpers add their widgets under one in-game group,
 * and the order of the calls decides what lies on top. Popups, end screens and overlays follow as
 * siblings of that group. Presses travel the other way, through callbacks on the buttons into the
 * controller. Many pieces are built switched off and wait for other code to show them.
 */
#include "game/scenes/gameplay/HudBuilder.h"

#include "engine/ads/AdsSdk.h"
#include "engine/core/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RotationTweener.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/art/ArtColors.h"
#include "engine/ui/art/UiArt.h"
#include "game/level/ChallengeFlips.h"
#include "game/level/UIController.h"
#include "game/scenes/gameplay/EndScreenBuilder.h"
#include "game/scenes/gameplay/HudPanelBuilder.h"
#include "game/scenes/gameplay/HudWidgets.h"

namespace game {

using engine::Color;
using engine::UiBuilder;
using engine::Vector2;

namespace {

// Anchors are fractions of the parent, from (0, 0) at the bottom left to (1, 1) at the top right.
// Offsets count up and to the right, so a widget hung from the top takes a negative y.
constexpr Vector2 kTopLeft{0.0f, 1.0f};
constexpr Vector2 kTopCentre{0.5f, 1.0f};
constexpr Vector2 kTopRight{1.0f, 1.0f};
constexpr Vector2 kBottomLeft{0.0f, 0.0f};
constexpr Vector2 kBottomCentre{0.5f, 0.0f};
constexpr Vector2 kBottomRight{1.0f, 0.0f};
// Above the track's own 3D labels and below the ads overlay.
constexpr int kHudSortingOrder = 10;

const Color kGreenFill = Color::fromHex(0x4BE34BFF);
const Color kRedFill = Color::fromHex(0xFF4D3DFF);
const Color kFuelFill = Color::fromHex(0xFFA41CFF);
// The last two hex digits are alpha, here 0: the glow stays invisible even when its image is
// enabled, until something raises the alpha.
const Color kHintGlow = Color::fromHex(0xFFF27A00);

// Returns the amount's text, which is what the controller keeps; the box and icon are fixed
// decoration. With boxes 280 wide, the callers' x of 60 and 380 leave a gap of 40.
engine::Text& counter(const UiBuilder& parent, const std::string& name, std::string_view icon, float x) {
    UiBuilder box = parent.child(name);
    box.anchor(kTopLeft).pos({x, -28}).size({280, 84}).sliced("panel_navy");
    box.child("Icon").anchor({0, 0.5f}).pos({-22, 2}).size({100, 100}).image(icon);
    UiBuilder amount = box.child("Amount");
    // The wide left inset keeps the number clear of the icon, which hangs over the box's left
    // edge.
    amount.stretch(84, 6, 24, 6);
    return HudWidgets::label(amount, "0", 48);
}

// A small bar with a round badge at its left end, for the car's health and fuel.
HudWidgets::Bar meter(const UiBuilder& parent, const std::string& name, std::string_view badge,
                      std::string_view icon, Color fill, float y) {
    // The bar starts full. Both its fill image and its slider go back to the caller, because
    // health is shown through the first and fuel through the second. Badges are 76 tall, so the
    // two meters need their 80 units of vertical spacing.
    UiBuilder bar = parent.child(name);
    bar.anchor(kTopLeft).pos({96, y}).size({320, 44});
    HudWidgets::Bar out = HudWidgets::bar(bar, fill, 1.0f);
    UiBuilder mark = bar.child("Badge");
    mark.anchor({0, 0.5f}).pos({-64, 3}).size({76, 76}).image(badge);
    mark.child("Icon").pos({0, 4}).size({48, 48}).image(icon);
    return out;
}

// A hand tapping on a control, for the first-press hints.
void tappingHand(const UiBuilder& parent, const std::string& name, Vector2 at) {
    UiBuilder hand = parent.child(name);
    hand.pos(at).size({96, 120}).rotate(-18).image("hand");
    // The hand lies over the control it points at; as a raycast target it would swallow the very
    // press it asks for.
    hand.lastImage()->raycastTarget = false;
    // Shrinks to 0.82 and grows back, 0.9 s for the round trip, without end. Unscaled time keeps
    // it tapping while the game's time is slowed or stopped.
    engine::tweens::scale(hand.go().transform(), 0.82f, 0.45f)
        .loops(-1, engine::LoopType::Yoyo)
        .ease(engine::Ease::InOutSine)
        .unscaled();
}

} // namespace

// Fills `hud` partly by appending to its lists, so it should run once per controller: a second run
// would list the counters, tips and countdown sprites twice.
HudBuilder::Refs HudBuilder::build(engine::Scene& scene, UIController& hud) {
    Refs refs;
    UiBuilder root = UiBuilder::canvas(scene, "GameplayCanvas", kHudSortingOrder);
    refs.canvas = &root.go();

    UiBuilder inGame = root.child("InGameUI");
    // The controls and gauges keep clear of the banner's strip at the bottom of the screen.
    inGame.stretch(0.0f, engine::AdsSdk::kBannerStripHeight, 0.0f, 0.0f);
    hud.InGameUI = &inGame.go();
    // The slingshot hint and meter sit under the buttons so a press on a button never reads as a pull.
    slingshot(inGame, refs);
    gauges(inGame, hud);
    drivingButtons(inGame, hud, refs);
    topBar(inGame, hud, refs);
    wrongDirection(inGame, hud, refs);
    countdown(inGame, hud);

    // These hang from the canvas root and not from the in-game group, so they can still show when
    // that group is switched off. Being added later, they also cover it.
    HudPanelBuilder::buildPopups(root, hud);
    EndScreenBuilder::build(root, hud, refs);
    HudPanelBuilder::buildOverlays(root, hud, refs);
    return refs;
}

void HudBuilder::topBar(UiBuilder& ui, UIController& hud, Refs& refs) {
    hud.txt_CoinsNo.push_back(&counter(ui, "Coins", "coin", 60));
    hud.txt_DiamondsNo.push_back(&counter(ui, "Diamonds", "diamond", 380));
    const HudWidgets::Bar health = meter(ui, "HealthBar", "round_red", "icon_plus", kRedFill, -146);
    // The health script sets a fill amount rather than a slider value.
    health.fill->type = engine::UiImage::Type::Filled;
    health.fill->fillMethod = engine::UiImage::FillMethod::Horizontal;
    refs.healthFill = health.fill;
    // The fuel system moves a slider value, so this meter keeps the slider's own way of filling.
    refs.fuelSlider = meter(ui, "FuelBar", "round_orange", "fuel", kFuelFill, -226).slider;

    UiBuilder title = ui.child("_LEVELnOtXT");
    title.anchor(kTopCentre).pos({0, -14}).size({640, 96});
    // The controller and, through Refs, the level hold this same label, so whichever writes last
    // is what the player reads.
    hud._LEVELnOtXT = &HudWidgets::label(title, "LEVEL 1", 66, HudWidgets::kGoldText);
    refs.levelTitle = hud._LEVELnOtXT;

    UiBuilder clock = ui.child("ClockPanel");
    clock.anchor(kTopCentre).pos({0, -108}).size({250, 78}).sliced("panel_navy");
    UiBuilder time = clock.child("_GP_timer");
    time.stretch(16, 4, 16, 4);
    hud._GP_timer = &HudWidgets::label(time, "03:00", 50);
    clock.go().setActive(false);

    // A Challenge level counts its flips against the goal beside the clock.
    UiBuilder flips = ui.child("ChallengeFlips");
    flips.anchor(kTopCentre).pos({420, -112}).size({500, 64});
    auto& flipGoals = flips.go().addComponent<ChallengeFlips>();
    flipGoals.label = &HudWidgets::label(flips, "", 32, Color::white(), engine::TextAnchor::MiddleLeft);

    // The plate is a sibling of the two progress bars, not their parent. It has to be made first
    // to lie behind them, and it must be shown and hidden separately from them.
    UiBuilder plate = ui.child("playerSliderBg");
    plate.anchor(kTopCentre).pos({0, -196}).size({760, 128}).sliced("panel_navy", Color::fromHex(0xFFFFFFCC));
    refs.playerSliderBg = &plate.go();
    plate.go().setActive(false);
    struct Track {
        const char* name;
        const char* caption;
        Color fill;
        float y;
        engine::Ref<engine::Slider> UIController::*field;
    };
    for (const Track& t : {Track{"_playerSlider", "YOU", kGreenFill, -212, &UIController::_playerSlider},
                           Track{"_enemySlider", "RIVAL", kRedFill, -266, &UIController::_enemySlider}}) {
        UiBuilder track = ui.child(t.name);
        // The plate spans x from -380 to 380 and the bar, shifted by 40, from -260 to 340. That
        // leaves 120 on the left for the caption and 40 on the right for the trophy.
        track.anchor(kTopCentre).pos({40, t.y}).size({600, 36});
        HudWidgets::Bar bar = HudWidgets::bar(track, t.fill, 0.0f);
        UiBuilder caption = track.child("Caption");
        caption.anchor({0, 0.5f}).pos({-118, 0}).size({110, 44});
        HudWidgets::label(caption, t.caption, 30, Color::white(), engine::TextAnchor::MiddleRight);
        UiBuilder flag = track.child("Finish");
        flag.anchor({1, 0.5f}).pos({36, 4}).size({52, 52}).image("icon_trophy");
        // `field` points to a member, so this line stores the slider in _playerSlider on the first
        // pass and in _enemySlider on the second.
        hud.*t.field = bar.slider;
        track.go().setActive(false);
    }

    UiBuilder pause = HudWidgets::roundButton(ui, "PauseButton", "orange", "icon_pause", 116);
    pause.anchor(kTopRight).pos({-36, -24});
    hud.PauseButton = &pause.go();
    HudWidgets::onClick(*pause.lastButton(), &hud, [](UIController& h) { h.PauseGame(); });

    UiBuilder notify = ui.child("NotifyImage");
    notify.anchor(kTopRight).pos({-176, -30}).size({112, 98}).image("chest_gold");
    UiBuilder badge = notify.child("Badge");
    badge.anchor(kTopRight).pos({10, 10}).size({44, 44}).image("round_red");
    UiBuilder mark = badge.child("Mark");
    mark.stretch(0, 6, 0, 0);
    HudWidgets::label(mark, "!", 30);
    hud.NotifyImage = &notify.go();
    notify.go().setActive(false);

    UiBuilder flip = ui.child("_txt_FlipTxt");
    flip.anchor({0.5f, 0.5f}).pos({0, 110}).size({900, 130});
    hud._txt_FlipTxt = &HudWidgets::label(flip, "", 92, HudWidgets::kGoldText);
    // Just the text component is off; its object stays active, so enabling the component is enough
    // to show a flip message.
    hud._txt_FlipTxt->setEnabled(false);
}

void HudBuilder::countdown(UiBuilder& ui, UIController& hud) {
    UiBuilder panel = ui.child("CountDownPanel");
    panel.pos({0, 130}).size({640, 480});
    // The controller writes its countdown number here; the numeral images are what the player reads.
    UiBuilder label = panel.child("_txt_countDown");
    label.anchor(kBottomCentre).pos({0, -20}).size({400, 80});
    // Alpha 0 keeps the written number out of sight while the label still takes text.
    hud._txt_countDown = &HudWidgets::label(label, "", 40, Color::fromHex(0xFFFFFF00));
    UiBuilder image = panel.child("_countImg");
    // The controller sets the native size at every step; the scale makes the numerals poster-big.
    image.image("count_3").scale(1.7f);
    hud._countImg = image.lastImage();
    // The numerals stand in the middle of the screen and must not catch touches meant for what
    // lies beneath.
    hud._countImg->raycastTarget = false;
    hud._countImg->setNativeSize();
    image.go().setActive(false);
    // The order is the list's index: numeral n sits at n - 1, so "3" is entry 2, and the go sign
    // comes last at entry 3.
    for (const char* sprite : {"count_1", "count_2", "count_3", "count_go"}) {
        hud._Lst_img_Counting.push_back(engine::UiArt::sprite(sprite));
    }
}

void HudBuilder::drivingButtons(UiBuilder& ui, UIController& hud, Refs& refs) {
    // The hold callbacks keep a copy of this handle, since they outlive the call that builds them.
    const engine::Ref<UIController> h = &hud;

    // The accelerator's hint glow is on its holder, so the button's own press squeeze leaves it alone.
    UiBuilder gasHolder = ui.child("GasBtnHint");
    gasHolder.anchor(kBottomRight).pos({-40, 30}).size({250, 290}).image("glow", kHintGlow);
    gasHolder.lastImage()->raycastTarget = false;
    // Disables the image and not the object; switching off the holder would take the pedal, its
    // child, with it.
    gasHolder.lastImage()->setEnabled(false);
    UiBuilder gas = gasHolder.child("GasBtn");
    gas.size({160, 216}).image("pedal_gas").button();
    // At 1 a press does not resize the pedal, so the caption and hint hand on it keep their size
    // too.
    gas.lastButton()->pressedScale = 1.0f;
    // The callback runs with true on press and false on release, so the controller hears about
    // both ends of a hold.
    HudWidgets::onHold(*gas.lastButton(), h, [](UIController& c, bool on) { c.OnAccelerator(on); });

    UiBuilder brake = ui.child("Breakbtn");
    brake.anchor(kBottomRight).pos({-290, 40}).size({176, 216}).image("pedal_brake").button();
    brake.lastButton()->pressedScale = 1.0f;
    HudWidgets::onHold(*brake.lastButton(), h, [](UIController& c, bool on) { c.OnBreak(on); });

    // Child 0 of each pedal is its caption; the children after it are hints.
    for (UiBuilder* pedal : {&gas, &brake}) {
        // The caption has to be created before the hand to be child 0; swapping the two would make
        // the hint count as the caption.
        UiBuilder caption = pedal->child("Caption");
        caption.anchor(kTopCentre).pos({0, -18}).size({150, 50});
        HudWidgets::label(caption, pedal == &gas ? "GAS" : "BRAKE", 32);
        tappingHand(*pedal, "HintHand", {40, -64});
    }

    UiBuilder boost = ui.child("NosBtn");
    boost.anchor(kBottomRight).pos({-56, 360}).size({150, 150}).image("boost").button();
    HudWidgets::onHold(*boost.lastButton(), h, [](UIController& c, bool on) { c.OnNos(on); });

    // The rotate buttons' children are all hint marks: the arrows live in the button art. A positive
    // input turns the car about its right axis, nose down: a front flip, clockwise as seen from the side.
    struct Rotate {
        const char* name;
        const char* sprite;
        float x;
        float input;
        engine::Ref<engine::Entity> UIController::*field;
    };
    for (const Rotate& r : {Rotate{"LeftButton", "rotate_left", 50, -1.0f, &UIController::LeftButton},
                            Rotate{"RightButton", "rotate_right", 270, 1.0f, &UIController::RightButton}}) {
        UiBuilder b = ui.child(r.name);
        b.anchor(kBottomLeft).pos({r.x, 50}).size({190, 190}).image(r.sprite).button();
        // `r` refers to an entry of a list that is gone after the loop, so the lambda needs its
        // own copy of the number.
        const float input = r.input;
        // Holding the right button sends 1 and letting go sends 0; without the 0 the car would
        // keep its last turning input.
        HudWidgets::onHold(*b.lastButton(), h,
                           [input](UIController& c, bool on) { c.RotateAngelCar(on ? input : 0.0f); });
        UiBuilder glow = b.child("HintGlow");
        glow.pos({0, 6}).size({300, 300}).image("glow", Color::fromHex(0x8FD8FF99));
        glow.lastImage()->raycastTarget = false;
        glow.go().setAsFirstSibling();
        tappingHand(b, "HintHand", {50, -40});
        hud.*r.field = &b.go();
    }

    struct Tip {
        const char* name;
        const char* text;
        Vector2 anchor;
        Vector2 pos;
    };
    for (const Tip& t : {Tip{"TipDrive", "HOLD TO DRIVE", kBottomRight, {-230, 276}},
                         Tip{"TipRotate", "FLIP IN THE AIR", kBottomLeft, {50, 262}}}) {
        UiBuilder tip = ui.child(t.name);
        tip.anchor(t.anchor).pos(t.pos).size({420, 80}).sliced("panel_navy", Color::fromHex(0xFFFFFFE0));
        tip.lastImage()->raycastTarget = false;
        UiBuilder text = tip.child("Text");
        text.stretch(16, 6, 16, 6);
        HudWidgets::label(text, t.text, 36, HudWidgets::kGoldText);
        // List order is the drive tip at index 0, then the rotate tip at index 1.
        hud._tutorialimages.push_back(&tip.go());
        // Shown with the driving buttons once the car is set down.
        tip.go().setActive(false);
    }

    // GasBtn is the pedal itself, not the glow holder around it. The Refs copies below read the
    // controller's fields, so they must come after the loop that sets LeftButton and RightButton.
    hud.GasBtn = &gas.go();
    hud.Breakbtn = &brake.go();
    refs.gas = hud.GasBtn;
    refs.brake = hud.Breakbtn;
    refs.boost = &boost.go();
    refs.left = hud.LeftButton;
    refs.right = hud.RightButton;
}

void HudBuilder::gauges(UiBuilder& ui, UIController& hud) {
    UiBuilder speed = ui.child("SpeedGauge");
    speed.anchor(kBottomCentre).pos({-60, 16}).size({384, 224}).image("gauge");
    speed.lastImage()->raycastTarget = false;
    // The arc's hub is its bottom middle, which is where the dial's hub is too.
    UiBuilder fill = speed.child("_img_fillBar");
    // The offset of 24 is the needle holder's too: move one without the other and the needle no
    // longer turns about the arc's centre.
    fill.anchor(kBottomCentre).pos({0, 24}).size({336, 175}).image("gauge_arc", Color::fromHex(0x5BF0FF99));
    engine::UiImage& arc = *fill.lastImage();
    arc.type = engine::UiImage::Type::Filled;
    arc.fillMethod = engine::UiImage::FillMethod::Radial180;
    arc.fillOrigin = engine::UiImage::kOriginBottom;
    arc.fillAmount = 0.0f;
    arc.raycastTarget = false;
    hud._img_fillBar = &arc;
    UiBuilder readout = speed.child("_txt_Speed_MeterTxt");
    readout.anchor(kBottomCentre).pos({0, 70}).size({200, 56});
    hud._txt_Speed_MeterTxt = &HudWidgets::label(readout, "0", 40);
    UiBuilder unit = speed.child("Unit");
    unit.anchor(kBottomCentre).pos({0, 34}).size({160, 36});
    HudWidgets::label(unit, "KM/H", 24, HudWidgets::kPaleText);

    // The controller turns the holder from 0 (rest, pointing left) to -180 (full, pointing right).
    UiBuilder needle = speed.child("go_SpeedMeter");
    // A zero-size holder puts its centre, about which it turns, exactly on the hub.
    needle.anchor(kBottomCentre).pos({0, 24}).size({0, 0});
    UiBuilder hand = needle.child("Needle");
    // The pivot lies 0.154 of 176, about 27 units, above the image's lower end, so a short tail
    // shows behind the hub. The fixed 90 degrees add to the holder's turn: with the holder at -90,
    // half way, the needle stands upright.
    hand.pivot({0.5f, 0.154f}).size({46, 176}).rotate(90).image("gauge_needle");
    hand.lastImage()->raycastTarget = false;
    hud.go_SpeedMeter = &needle.go();

    UiBuilder nos = ui.child("NosGauge");
    nos.anchor(kBottomCentre).pos({230, 30}).size({168, 168});
    // Made before the dial so it lies behind it; at 300 units against the dial's 168, a rim of 66
    // shows all round.
    UiBuilder glow = nos.child("go_speedMeterGlow");
    glow.size({300, 300}).image("glow", Color::fromHex(0xC77DFFCC));
    glow.lastImage()->raycastTarget = false;
    UiBuilder rays = glow.child("_Nosanimation");
    rays.size({280, 280}).image("rays", Color::fromHex(0xE9C8FF90));
    rays.lastImage()->raycastTarget = false;
    // The rays are a child of the glow, so hiding the glow hides them as well. The spin is a
    // separate switch and starts disabled.
    auto& spin = rays.go().addComponent<engine::RotationTweener>();
    spin.to = {0, 0, -360};
    spin.duration = 3.0f;
    spin.style = engine::Tweener::Style::Loop;
    spin.setEnabled(false);
    hud._Nosanimation = &spin;
    hud.go_speedMeterGlow = &glow.go();
    glow.go().setActive(false);
    UiBuilder dial = nos.child("Dial");
    dial.stretch().image("round_navy");
    dial.lastImage()->raycastTarget = false;
    UiBuilder ring = nos.child("nosImage");
    ring.pos({0, 8}).size({118, 118}).image("gauge_ring", Color::fromHex(0xC77DFFFF));
    engine::UiImage& level = *ring.lastImage();
    level.type = engine::UiImage::Type::Filled;
    level.fillMethod = engine::UiImage::FillMethod::Radial360;
    level.fillOrigin = 2;
    // The boost ring starts full, whereas the speed arc above starts empty.
    level.fillAmount = 1.0f;
    level.raycastTarget = false;
    hud.nosImage = &level;
    UiBuilder caption = nos.child("Caption");
    caption.pos({0, 10}).size({120, 50});
    HudWidgets::label(caption, "NOS", 34);
}

void HudBuilder::wrongDirection(UiBuilder& ui, UIController& hud, Refs& refs) {
    UiBuilder panel = ui.child("wrongDirectionP");
    panel.stretch();
    UiBuilder left = panel.child("Leftobject");
    // The left and right objects carry no image; they mark positions for the slide. The sign and
    // the text start on the same coordinates, so change each pair together.
    left.pos({-1400, 0}).size({10, 10});
    UiBuilder right = panel.child("Rightobject");
    right.pos({1400, -172}).size({10, 10});
    // Both start where they slide in from.
    UiBuilder sign = panel.child("sign");
    sign.pos({-1400, 0}).size({240, 240}).image("sign_wrong_way");
    UiBuilder text = panel.child("signText");
    text.pos({1400, -172}).size({760, 120}).sliced("button_red");
    UiBuilder words = text.child("Text");
    words.stretch(20, 30, 20, 6);
    HudWidgets::label(words, "WRONG WAY!", 60);
    for (UiBuilder* b : {&sign, &text}) {
        b->lastImage()->raycastTarget = false;
    }
    hud.wrongDirectionP = &panel.go();
    // The values are matched by position, and the last four are all rects: swapping two would
    // still compile but send the wrong piece to the wrong side.
    refs.wrongDirection = {&panel.go(), &sign.rect(), &text.rect(), &left.rect(), &right.rect()};
    panel.go().setActive(false);
}

void HudBuilder::slingshot(UiBuilder& ui, Refs& refs) {
    UiBuilder meter = ui.child("PowerSlider");
    meter.anchor({0, 0.5f}).pos({60, 20}).size({140, 400}).sliced("panel_navy");
    UiBuilder heading = meter.child("Heading");
    heading.anchor({0.5f, 1.0f}).pos({0, -14}).size({140, 44});
    HudWidgets::label(heading, "POWER", 30, HudWidgets::kGoldText);
    UiBuilder track = meter.child("pullPower");
    track.anchor(kBottomCentre).pos({0, 86}).size({56, 250});
    const HudWidgets::Bar bar = HudWidgets::bar(track, kGreenFill, 0.0f);
    engine::Slider& slider = *bar.slider;
    slider.direction = engine::Slider::Direction::BottomToTop;
    // A range up to 100 matches the percent readout below it. The bar was built at 0, so raising
    // the maximum leaves it empty.
    slider.setMaxValue(100.0f);
    UiBuilder percent = meter.child("PowerText");
    percent.anchor(kBottomCentre).pos({0, 18}).size({140, 60});
    refs.PowerText = &HudWidgets::label(percent, "0%", 44);
    refs.PowerSlider = &meter.go();
    refs.pullPower = &slider;
    refs.fillImage = bar.fill;
    // The meter starts hidden, while the hint and the hand below start visible; the scene turns
    // those two off when a run has no slingshot.
    meter.go().setActive(false);

    UiBuilder hint = ui.child("TutorialText");
    // Above the first-press tips over the driving buttons, so the lines never cross.
    hint.pos({0, -65}).size({1000, 84}).sliced("panel_navy", Color::fromHex(0xFFFFFFD8));
    hint.lastImage()->raycastTarget = false;
    UiBuilder words = hint.child("Text");
    words.stretch(20, 8, 20, 8);
    HudWidgets::label(words, "DRAG THE CAR BACK AND LET GO!", 42);
    refs.TutorialText = &hint.go();

    UiBuilder hand = ui.child("HandImage");
    hand.pos({380, 50}).size({120, 150}).rotate(20).image("hand");
    hand.lastImage()->raycastTarget = false;
    // Relative, so the hand glides from x = 380 to 140 and back, 2.2 s for the round trip. Taken
    // as an absolute target, -240 would carry it across to the left half of the screen.
    engine::tweens::anchorPos(hand.rect(), {-240, 0}, 1.1f)
        .relative()
        .loops(-1, engine::LoopType::Yoyo)
        .ease(engine::Ease::InOutSine)
        .unscaled();
    refs.HandImage = &hand.go();
}

} // namespace game
