/*
 * Fills the first scene with the objects for money, ads and treasure, then takes one of two paths.
 * Either a LevelLauncher is added and nothing else, or the splash panel, loading panel and consent
 * dialog are built and handed to a SplashScreen component. The panels and the dialog are created
 * inactive, so what shows first besides the sky is up to that component. The builder functions
 * return the entities and parts that it needs, and buildSplashAndLoading() does the wiring.
 */
#include "game/scenes/startup/StartUpScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiImage.h"
#include "game/ads/AdsBuilder.h"
#include "game/ads/ConsentScript.h"
#include "game/data/EconomyManager.h"
#include "game/data/GameEconomy.h"
#include "game/data/ReleaseAddresses.h"
#include "game/level/SceneManage.h"
#include "game/menu/RotateLoading.h"
#include "game/menu/SplashScreen.h"
#include "game/menu/SplashScreenBg.h"
#include "game/menu/hintLoading.h"
#include "game/scenes/LevelLauncher.h"
#include "game/scenes/gameplay/HudWidgets.h"
#include "game/scenes/treasure/TreasureBuilder.h"
#include "game/ui/UiShashake.h"

#include <string>
#include <vector>

namespace game {

namespace {

using engine::Color;
using engine::UiBuilder;
using engine::Vector2;

const Color kTitleGold = Color::fromHex(0xFFD54AFF);
const Color kTitleFlame = Color::fromHex(0xFF6A1FFF);
const Color kBarGlow = Color::fromHex(0xFFD54A73);
const Color kSpinner = Color::fromHex(0x7DF9FFFF);
const Color kTagline = Color::fromHex(0xE8ECFFFF);

// Tips shown while the menu loads; each names something the player can really do.
const std::vector<std::string> kHints{
    "Tilt the car with the rotate buttons to land full flips.",
    "Land on all four wheels: a crooked landing can wreck the car.",
    "Every front flip and back flip pays extra coins at the finish.",
    "Watch the fuel gauge and grab the fuel cans along the track.",
    "Pull the slingshot all the way back for the strongest launch.",
    "Checkpoints let a failed Arcade run carry on from where it stopped.",
    "Challenge levels ask for a number of front flips and back flips.",
    "In Racing, beat the other car to the finish line.",
    "Boost on the ramps to fly further.",
    "Crushers, blasts and barriers wreck the car: time your run past them.",
};

// The game's name in a bold gold face with a flame-orange drop, over a soft light burst.
void logo(const UiBuilder& parent, Vector2 at, float size) {
    // All measures are multiples of `size`, so one number scales the logo: 150 gives a box of 1050
    // by 360. Font sizes are cut to whole numbers, so at 130 the tagline's 46.8 becomes 46.
    UiBuilder root = parent.child("Logo");
    root.pos(at).size({size * 7.0f, size * 2.4f});
    root.child("Burst").size({size * 7.5f, size * 4.0f}).image("glow", Color{1, 1, 1, 0.25f});
    // The same words in flame orange, 6 to the right of the gold title and 8 below it. They are
    // added before the title so that the gold lies on top.
    root.child("TitleShade")
        .pos({6, size * 0.32f - 8})
        .size({size * 7.0f, size * 1.3f})
        .text("STUNT CAR", static_cast<int>(size), engine::TextAnchor::MiddleCenter, kTitleFlame);
    UiBuilder title = root.child("Title");
    title.pos({0, size * 0.32f}).size({size * 7.0f, size * 1.3f});
    HudWidgets::label(title, "STUNT CAR", static_cast<int>(size), kTitleGold);
    UiBuilder tagline = root.child("Tagline");
    tagline.pos({0, -size * 0.7f}).size({size * 7.0f, size * 0.6f});
    HudWidgets::label(tagline, "FLIP  \xE2\x80\xA2  LAND  \xE2\x80\xA2  WIN", static_cast<int>(size * 0.36f),
                      kTagline);
    root.go().addComponent<UiShashake>();
}

engine::Entity& splashPanel(const UiBuilder& canvas) {
    UiBuilder panel = canvas.child("Splash");
    panel.stretch();
    logo(panel, {0, 90}, 150);
    panel.child("Car").pos({0, -250}).size({640, 240}).image("car_silhouette", Color::fromHex(0xFF5A3CFF));
    UiBuilder credit = panel.child("Studio");
    credit.anchor({0.5f, 0.0f}).pos({0, 60}).size({900, 60});
    HudWidgets::label(credit, "A SMALL STUDIO GAME", 34, kTagline);
    // Hidden until the splash driver, which receives this object, turns it on.
    panel.go().setActive(false);
    return panel.go();
}

struct LoadingParts {
    engine::Entity* panel = nullptr;
    engine::UiImage* fill = nullptr;
};

// Returns the panel together with the bar's fill image, since the splash driver needs both: one to
// show, the other to move as loading goes on.
LoadingParts loadingPanel(const UiBuilder& canvas) {
    UiBuilder panel = canvas.child("Loading");
    panel.stretch();
    logo(panel, {0, 200}, 130);

    // Cars roll in along the horizon one after another.
    auto& parade = panel.go().addComponent<SplashScreenBg>();
    parade.delay = 0.6f;
    const std::vector<Color> paint{Color::fromHex(0xFF5A3CFF), Color::fromHex(0x3DC43AFF),
                                   Color::fromHex(0x2E8BFFFF)};
    for (std::size_t i = 0; i < paint.size(); ++i) {
        UiBuilder car = panel.child("LineUpCar" + std::to_string(i));
        // Centres the row of three on the middle car, at x -420, 0 and 420. The spacing is written
        // for three; a fourth colour would land at 840 and make the row lopsided.
        car.pos({(static_cast<float>(i) - 1.0f) * 420.0f, -30})
            .size({360, 135})
            .image("car_silhouette", paint[i]);
        // Each car is hidden and listed in the parade from left to right, leaving it to the parade
        // to show them.
        car.go().setActive(false);
        parade.cars.emplace_back(&car.go());
    }

    panel.child("BarGlow").anchor({0.5f, 0.0f}).pos({0, 230}).size({1200, 120}).image("bar_glow", kBarGlow);
    UiBuilder bar = panel.child("Bar");
    bar.anchor({0.5f, 0.0f}).pos({0, 230}).size({1100, 56}).sliced("bar_back");
    UiBuilder fill = bar.child("Fill");
    fill.stretch(8, 8, 8, 8).image("loading_fill", Color::fromHex(0xFFB21FFF));
    engine::UiImage& fillImage = *fill.lastImage();
    fillImage.type = engine::UiImage::Type::Filled;
    fillImage.fillMethod = engine::UiImage::FillMethod::Horizontal;
    // Empty at the start, so the bar does not flash full when the panel appears.
    fillImage.fillAmount = 0.0f;

    UiBuilder spinner = panel.child("Spinner");
    spinner.anchor({0.5f, 0.0f})
        .pivot({0.5f, 0.5f})
        .pos({-170, 360})
        .size({60, 60})
        .image("spinner", kSpinner);
    spinner.go().addComponent<RotateLoading>();
    UiBuilder caption = panel.child("Caption");
    caption.anchor({0.5f, 0.0f}).pos({0, 330}).size({600, 60});
    HudWidgets::label(caption, "LOADING...", 40, kTagline);

    UiBuilder hint = panel.child("Hint");
    hint.anchor({0.5f, 0.0f}).pos({0, 140}).size({1500, 70});
    // The first tip is put in the label right away and the index below starts at 0 to match, so
    // text and index agree before any change of tip.
    engine::Text& hintText = HudWidgets::label(hint, kHints.front(), 36, HudWidgets::kGoldText);
    auto& hints = hint.go().addComponent<hintLoading>();
    hints.hints = kHints;
    hints.hint_text = &hintText;
    hints.hintsIndex = 0;
    hints.isLinear = false;

    panel.go().setActive(false);
    return {&panel.go(), &fillImage};
}

engine::Entity& consentDialog(const UiBuilder& canvas, ConsentScript& consent) {
    UiBuilder box = HudWidgets::popup(canvas, "ConsentDialog", "navy", "YOUR PRIVACY", {1200, 720}, "blue");
    UiBuilder body = box.child("Message");
    body.pos({0, 90}).size({1040, 300});
    HudWidgets::label(body,
                      "We show ads to keep this game free. With your consent our ad partner may use "
                      "your device's identifiers to show ads that suit you better.",
                      38, kTagline);
    UiBuilder privacy = box.child("PrivacyPolicy");
    privacy.pos({0, -80}).size({600, 60}).text("Privacy Policy", 34, engine::TextAnchor::MiddleCenter,
                                               Color::fromHex(0x7DC8FFFF), false);
    // The link's words are what a finger touches; a label takes no touch by itself.
    privacy.lastText()->raycastTarget = true;
    privacy.button();

    engine::Ref<ConsentScript> owner = &consent;
    // Ties a button to one of ConsentScript's methods through a member pointer, so each button
    // below needs only its method's name. The Ref is tested at the press, and a press after the
    // script is gone does nothing.
    const auto bind = [owner](engine::Button& b, void (ConsentScript::*op)()) {
        b.onClick.addListener([owner, op] {
            if (owner) {
                ((*owner).*op)();
            }
        });
    };
    bind(*privacy.lastButton(), &ConsentScript::openPrivacyPolicy);
    bind(
        *HudWidgets::wideButton(box, "Yes", "green", "", "I AGREE", {440, 150}).pos({250, -230}).lastButton(),
        &ConsentScript::Yes);
    bind(*HudWidgets::wideButton(box, "No", "red", "", "NO, THANKS", {440, 150})
              .pos({-250, -230})
              .lastButton(),
         &ConsentScript::No);
    // Closing without an answer asks again at the next start.
    bind(*HudWidgets::roundButton(box, "Decline", "red", "icon_close", 110)
              .anchor({1, 1})
              .pos({30, 30})
              .lastButton(),
         &ConsentScript::Decline);

    // The popup's dim backdrop is the dialog object; the box sits inside it.
    engine::Entity& dialog = *box.go().parent();
    // Hiding the parent takes the box and its backdrop away together; hiding only the box would
    // leave the screen dimmed.
    dialog.setActive(false);
    return dialog;
}

// The script and its dialog need each other: the buttons bind to the script, and the script holds
// the dialog. So the script is created first, the dialog is built around it, and the pointer back
// is filled in last.
void buildSplashAndLoading(engine::Scene& scene) {
    UiBuilder canvas = UiBuilder::canvas(scene, "StartUpCanvas");
    canvas.child("Sky").stretch().image("sky_gradient");
    engine::Entity& splashGo = splashPanel(canvas);
    const LoadingParts loadingParts = loadingPanel(canvas);

    auto& consent = scene.createObject("Consent").addComponent<ConsentScript>();
    consent.PrivacyPolicy = std::string(ReleaseAddresses::kPrivacyPage);
    engine::Entity& dialog = consentDialog(canvas, consent);
    consent.dialog = &dialog;

    // The driver has an object of its own, because on one of the inactive panels it would be
    // switched off along with it.
    engine::Entity& driver = scene.createObject("SplashScreen");
    auto& splash = driver.addComponent<SplashScreen>();
    splash.Splash = &splashGo;
    splash.Loading = loadingParts.panel;
    splash.FillImage = loadingParts.fill;
    splash.Consent = &dialog;
    auto& sound = driver.addComponent<engine::AudioSource>();
    sound.setClip(engine::ClipLibrary::get("Congratulation"));
    splash.splashSound = &sound;
}

} // namespace

// True when a level has been asked for, or when no menu scene is registered and a loading screen
// would have no menu to lead to.
bool StartUpScene::goesStraightToALevel() {
    return LevelLauncher::requested.has_value() ||
           !engine::Engine::current().scenes().hasScene(SceneManage::kMenuScene);
}

void StartUpScene::build(engine::Scene& scene) {
    // These three come before the branch, so a level started directly has them as well as the menu
    // does.
    engine::Entity& economy = scene.createObject("EconomyManager");
    economy.addComponent<EconomyManager>().Game_Eco = &GameEconomy::shared();
    AdsBuilder::build(scene);
    TreasureBuilder::build(scene);
    if (goesStraightToALevel()) {
        scene.createObject("LevelLauncher").addComponent<LevelLauncher>();
        // On this path there is no splash, loading panel or consent dialog in the scene.
        return;
    }
    buildSplashAndLoading(scene);
}

} // namespace game
