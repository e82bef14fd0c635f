/*
 * Builds the gameplay HUD's panels and overlays under a given root and records their parts in the
 * UIController's fields. buildPopups runs the five panel methods, and buildOverlays makes the
 * no-video notice, two loading screens and the fade. The methods share one path: create child
 * objects through UiBuilder and HudWidgets, hand the texts, sliders, images or entities to the
 * controller, attach handlers that call its operations where there are buttons, then deactivate
 * the finished panel. HudPanelBuilder keeps no state itself, so the controller's fields and
 * HudBuilder::Refs are the record of what was built.
 */
#include "game/scenes/gameplay/HudPanelBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/art/ArtColors.h"
#include "game/level/UIController.h"
#include "game/scenes/gameplay/HudWidgets.h"

#include <tuple>

namespace game {

using engine::Color;
using engine::UiBuilder;
using engine::Vector2;

namespace {

// Where the settings box waits above the screen until it drops in.
constexpr float kSettingsHiddenY = 1400.0f;

// A caption on the left of a popup row and a value label on its right, on a cream strip.
engine::Text& row(const UiBuilder& box, const std::string& name, const std::string& caption, float y) {
    // Caption and value share the strip and are kept apart by their side insets. Of 560 units the
    // caption gets 560 - 30 - 200 = 330 and the value 560 - 300 - 30 = 230, so their boxes overlap
    // by 60 units in the middle; keep that in mind when lengthening a caption.
    UiBuilder strip = box.child(name + "Row");
    strip.anchor({0.5f, 1.0f}).pos({0, y}).size({560, 84}).sliced("panel_cream");
    UiBuilder left = strip.child("Caption");
    left.stretch(30, 6, 200, 6).text(caption, 38, engine::TextAnchor::MiddleLeft, HudWidgets::kInkText);
    // The value object takes the bare name and the strip gets the Row suffix, which keeps the two
    // distinct in the hierarchy. The "0" stands until someone writes through the returned
    // reference.
    UiBuilder value = strip.child(name);
    value.stretch(300, 6, 30, 6);
    return HudWidgets::label(value, "0", 44, HudWidgets::kGoldText, engine::TextAnchor::MiddleRight);
}

// Anchors a widget to the bottom centre of its parent, with y counted upwards from that edge. It
// also resets x to 0, so a caller that wants a sideways offset has to set the position again
// afterwards, as pause does for its round buttons.
void placeBelow(UiBuilder& b, float y) {
    b.anchor({0.5f, 0.0f}).pos({0, y});
}

// Builds one volume row: badge and icon on the left, and on the right a track that carries the
// Slider component. The slider moves two rects inside an inset area, the coloured fill and the
// knob. The caller adds its own listener to the returned slider and stores its address.
engine::Slider& volumeSlider(const UiBuilder& box, const std::string& name, std::string_view icon, float y,
                             Color fill) {
    UiBuilder strip = box.child(name + "Row");
    strip.anchor({0.5f, 1.0f}).pos({0, y}).size({580, 100});
    strip.child("Badge").anchor({0, 0.5f}).pos({0, 0}).size({92, 92}).image("round_purple");
    strip.child("Icon").anchor({0, 0.5f}).pos({16, 6}).size({60, 60}).image(icon);
    UiBuilder track = strip.child(name);
    track.anchor({1, 0.5f}).pos({-10, 0}).size({440, 48}).sliced("bar_back");
    // The inset of 6 leaves 440 - 12 = 428 by 48 - 12 = 36 units for the fill, so the edge of the
    // track stays visible around it.
    UiBuilder area = track.child("FillArea");
    area.stretch(6, 6, 6, 6);
    UiBuilder bar = area.child("Fill");
    bar.stretch().sliced("bar_fill", fill);
    // The fill lies on top of the track and must not catch touches meant for the track object,
    // which holds the Slider.
    bar.lastImage()->raycastTarget = false;
    UiBuilder knob = area.child("Knob");
    // The knob is anchored across the full height of the area, so its 40 is added to that height:
    // 36 + 40 = 76, which makes it square with its width of 76.
    knob.anchors({0, 0}, {0, 1}).size({76, 40}).image("knob");
    auto& slider = track.go().addComponent<engine::Slider>();
    slider.fillRect = &bar.rect();
    slider.handleRect = &knob.rect();
    // The slider starts at full without raising onValueChanged, so building the HUD is not
    // mistaken for the player moving it.
    slider.setValueWithoutNotify(1.0f);
    return slider;
}

} // namespace

// The call order is also the sibling order under root, and later siblings draw over earlier ones.
// Settings must stay after pause, because the pause panel's Settings button opens it and it has to
// appear on top.
void HudPanelBuilder::buildPopups(const UiBuilder& root, UIController& hud) {
    challenge(root, hud);
    bonusIntro(root, hud);
    pause(root, hud);
    settings(root, hud);
    fuel(root, hud);
}

void HudPanelBuilder::pause(const UiBuilder& root, UIController& hud) {
    UiBuilder box = HudWidgets::popup(root, "PausePanel", "blue", "PAUSED", {760, 600});
    UiBuilder strip = box.child("TimeRow");
    strip.anchor({0.5f, 1.0f}).pos({0, -120}).size({520, 110}).sliced("panel_navy");
    UiBuilder caption = strip.child("Caption");
    caption.stretch(30, 8, 260, 8)
        .text("TIME LEFT", 34, engine::TextAnchor::MiddleLeft, HudWidgets::kPaleText);
    UiBuilder time = strip.child("_timeTxt_pause");
    time.stretch(220, 8, 30, 8);
    hud._timeTxt_pause =
        &HudWidgets::label(time, "00:00:00", 52, HudWidgets::kGoldText, engine::TextAnchor::MiddleRight);

    // The callbacks run after this method has returned, so they are given a Ref to the controller
    // to hold instead of the local parameter.
    const engine::Ref<UIController> h = &hud;
    UiBuilder resume = HudWidgets::wideButton(box, "Resume", "green", "icon_play", "RESUME", {440, 128});
    resume.anchor({0.5f, 1.0f}).pos({0, -260});
    HudWidgets::onClick(*resume.lastButton(), h, [](UIController& c) { c.ResumeGame(); });
    struct Round {
        const char* name;
        const char* skin;
        const char* icon;
        float x;
        void (*op)(UIController&);
    };
    // The lambdas in this table capture nothing, which is what lets them convert to the plain
    // function pointer in op; a handler that needs extra state would not fit. With centres at
    // -170, 0 and 170 and a size of 130, neighbouring buttons stand 170 - 130 = 40 units apart.
    for (const Round& r :
         {Round{"Restart", "orange", "icon_restart", -170, [](UIController& c) { c.Restart(); }},
          Round{"Menu", "red", "icon_home", 0, [](UIController& c) { c.BackToMM(); }},
          Round{"Settings", "purple", "icon_settings", 170, [](UIController& c) {
                    c.ShowPreviosSoundSetting();
                    c.M_SettingPanelOnAndOff(true);
                }}}) {
        UiBuilder b = HudWidgets::roundButton(box, r.name, r.skin, r.icon, 130);
        placeBelow(b, 40);
        b.rect().setAnchoredPosition({r.x, 40});
        HudWidgets::onClick(*b.lastButton(), h, r.op);
    }
    // popup returns the inner box that takes the content, while the panel to switch on and off is
    // the box's parent. Storing the box instead would leave anything else under that parent on
    // screen after closing. The other popups follow the same rule.
    hud.PausePanel = box.go().parent();
    hud.PausePanel->setActive(false);
}

// Builds the settings panel without the popup helper, since its box has two positions: a waiting
// place above the screen and a shown place recorded by a marker object. Both are handed to the
// controller, along with the sliders and the vibration pieces.
void HudPanelBuilder::settings(const UiBuilder& root, UIController& hud) {
    UiBuilder panel = root.child("_m_SettingPanel");
    // The image starts fully transparent. The field keeps the image rather than its entity, so
    // that the alpha can be raised when the panel is shown; HudRig, for example, sets it to 0.4.
    panel.stretch().color(Color::fromHex(0x00000000));
    hud._m_SettingPanel = panel.lastImage();
    UiBuilder shown = panel.child("_m_SettingPopup_Pos");
    // The marker has no image and draws nothing; what counts is its anchored position. Marker and
    // box are children of the same panel with the same default anchors, so the position can be
    // copied straight from one to the other. Changing the anchors of one means changing both.
    shown.size({10, 10});
    hud._m_SettingPopup_Pos = &shown.go();

    UiBuilder box = panel.child("_m_SettingPopup");
    box.pos({0, kSettingsHiddenY}).size({720, 600}).sliced("panel_navy");
    hud._m_SettingPopup = &box.go();
    UiBuilder ribbon = box.child("Ribbon");
    ribbon.anchor({0.5f, 1.0f}).pos({0, 58}).size({560, 124}).sliced("button_purple");
    UiBuilder heading = ribbon.child("Title");
    heading.stretch(24, 34, 24, 8);
    HudWidgets::label(heading, "SETTINGS", 56);

    const engine::Ref<UIController> h = &hud;
    engine::Slider& sfx = volumeSlider(box, "Slider_sfx", "icon_sound", -120, Color::fromHex(0x2E8BFFFF));
    // The listener drops the value it is passed and just tells the controller that the slider
    // moved. The Ref is tested first, so a change that arrives with no controller does nothing.
    sfx.onValueChanged.addListener([h](float) {
        if (h) {
            h->OnSliderSFXVolume();
        }
    });
    hud.Slider_sfx = &sfx;
    engine::Slider& music = volumeSlider(box, "Slider_music", "icon_music", -240, Color::fromHex(0x3DC43AFF));
    music.onValueChanged.addListener([h](float) {
        if (h) {
            h->OnSliderMusicVolume();
        }
    });
    hud.Slider_music = &music;

    UiBuilder vibration = box.child("Vibration");
    vibration.anchor({0.5f, 0.0f}).pos({-90, 60}).size({130, 130});
    UiBuilder on = vibration.child("img_vibrationOn");
    on.stretch().image("round_green").button();
    UiBuilder off = vibration.child("img_vibrationOff");
    off.stretch().image("round_navy");
    // The starting state is "on": this back is disabled here and the OFF text is deactivated
    // further down. Image and text have to be changed together if the starting state changes.
    off.lastImage()->setEnabled(false);
    // The two backs are stacked; whichever is enabled takes the tap, the icon rides on top.
    off.go().addComponent<engine::Button>();
    UiBuilder icon = vibration.child("Icon");
    icon.pos({0, 8}).size({76, 76}).image("icon_vibration");
    // The icon covers part of the backs and would otherwise take taps meant for the button
    // underneath.
    icon.lastImage()->raycastTarget = false;
    UiBuilder caption = vibration.child("Caption");
    caption.anchor({0.5f, 0.0f})
        .pos({0, -40})
        .size({260, 40})
        .text("VIBRATION", 28, engine::TextAnchor::MiddleCenter, HudWidgets::kPaleText);
    for (UiBuilder* b : {&on, &off}) {
        HudWidgets::onClick(*b->go().getComponent<engine::Button>(), h,
                            [](UIController& c) { c.ToggleVibrateOnOff(); });
    }
    hud.img_vibrationOn = on.lastImage();
    hud.img_vibrationOff = off.lastImage();
    // Each tuple carries a pointer to the controller field that receives the label's entity. Both
    // tuples must deduce to the same type for the braced list to compile, so the two fields need
    // the same type. The labels share one position, which is why one of them has to be hidden.
    for (const auto& [name, text, colour, field] :
         {std::tuple{"_vibrationOnTxt", "ON", Color::fromHex(0x7CFF6BFF), &UIController::_vibrationOnTxt},
          std::tuple{"_vibrationOffTxt", "OFF", Color::fromHex(0xFF8A7AFF),
                     &UIController::_vibrationOffTxt}}) {
        UiBuilder state = box.child(name);
        state.anchor({0.5f, 0.0f}).pos({70, 110}).size({160, 60});
        HudWidgets::label(state, text, 44, colour, engine::TextAnchor::MiddleLeft);
        hud.*field = &state.go();
    }
    hud._vibrationOffTxt->setActive(false);

    UiBuilder close = HudWidgets::roundButton(box, "Close", "red", "icon_close", 100);
    close.anchor({1, 1}).pos({30, 30});
    HudWidgets::onClick(*close.lastButton(), h, [](UIController& c) { c.M_SettingPanelOnAndOff(false); });
    panel.go().setActive(false);
}

void HudPanelBuilder::challenge(const UiBuilder& root, UIController& hud) {
    UiBuilder box = HudWidgets::popup(root, "challengePopup", "purple", "CHALLENGE", {720, 620});
    // Rows are 84 high and placed 100 apart, which leaves a gap of 16 between them.
    hud._timereqTxt = &row(box, "_timereqTxt", "Finish within", -110);
    hud._FrontFlipsreqTxt = &row(box, "_FrontFlipsreqTxt", "Front flips", -210);
    hud._backflipreqTxt = &row(box, "_backflipreqTxt", "Back flips", -310);
    UiBuilder ok = HudWidgets::wideButton(box, "Start", "green", "icon_play", "START", {380, 124});
    placeBelow(ok, 44);
    HudWidgets::onClick(*ok.lastButton(), &hud, [](UIController& c) { c.CloseChallengePopup(); });
    hud.challengePopup = box.go().parent();
    hud.challengePopup->setActive(false);
}

void HudPanelBuilder::bonusIntro(const UiBuilder& root, UIController& hud) {
    UiBuilder box = HudWidgets::popup(root, "_bonuseLevelPanel", "green", "BONUS LEVEL", {720, 580});
    UiBuilder rays = box.child("Rays");
    rays.pos({0, 60}).size({420, 420}).image("rays", Color::fromHex(0xFFF2A680));
    // The rays are created after the pieces popup has already put in the box, so they are moved to
    // first place to draw behind them. The coin, tip and button come later and land above the rays
    // anyway.
    rays.go().setAsFirstSibling();
    box.child("Coin").pos({0, 70}).size({180, 180}).image("coin");
    UiBuilder tip = box.child("Tip");
    tip.pos({0, -90}).size({620, 90}).text("Grab every coin before the end!", 40,
                                           engine::TextAnchor::MiddleCenter);
    UiBuilder go = HudWidgets::wideButton(box, "Go", "orange", "icon_play", "GO!", {360, 124});
    placeBelow(go, 40);
    HudWidgets::onClick(*go.lastButton(), &hud, [](UIController& c) { c.CloseBonuseLevelScreen(); });
    hud._bonuseLevelPanel = box.go().parent();
    hud._bonuseLevelPanel->setActive(false);
}

// Builds two separate panels, the refill offer and the restart choice, each with its own field and
// its own hidden state. The handlers touch neither panel directly; they just call the controller.
void HudPanelBuilder::fuel(const UiBuilder& root, UIController& hud) {
    const engine::Ref<UIController> h = &hud;
    UiBuilder box =
        HudWidgets::popup(root, "_panelForRefillFuel", "orange", "OUT OF FUEL", {720, 600}, "red");
    box.child("Can").pos({0, 60}).size({170, 204}).image("fuel");
    UiBuilder refill = HudWidgets::wideButton(box, "Refill", "green", "icon_video", "REFILL", {400, 124});
    placeBelow(refill, 150);
    HudWidgets::onClick(*refill.lastButton(), h, [](UIController& c) { c.WatchVideoForRefill(); });
    UiBuilder deny = box.child("NoThanks");
    placeBelow(deny, 60);
    deny.size({320, 70}).button();
    deny.text("No thanks", 38, engine::TextAnchor::MiddleCenter, Color::fromHex(0xFFF4DEFF));
    // This object has no image, so its text is the graphic that has to receive the tap.
    deny.lastText()->raycastTarget = true;
    HudWidgets::onClick(*deny.lastButton(), h, [](UIController& c) { c.DenyWatchVideoForRefill(); });
    hud._panelForRefillFuel = box.go().parent();
    hud._panelForRefillFuel->setActive(false);

    UiBuilder again = HudWidgets::popup(root, "go_RestartPanel", "blue", "TRY AGAIN", {720, 480});
    UiBuilder restart =
        HudWidgets::wideButton(again, "Restart", "green", "icon_restart", "RESTART", {400, 124});
    restart.anchor({0.5f, 1.0f}).pos({0, -130});
    HudWidgets::onClick(*restart.lastButton(), h, [](UIController& c) { c.Restart(); });
    UiBuilder menu = HudWidgets::wideButton(again, "Menu", "red", "icon_home", "MENU", {400, 124});
    placeBelow(menu, 50);
    HudWidgets::onClick(*menu.lastButton(), h, [](UIController& c) { c.BackToMM(); });
    hud.go_RestartPanel = again.go().parent();
    hud.go_RestartPanel->setActive(false);
}

// Creates the overlays in drawing order, with the black fade last so that it covers the rest. Call
// it after buildPopups on the same root, or the popups would draw above the overlays. The fade
// goes out through refs, the other three through controller fields.
void HudPanelBuilder::buildOverlays(const UiBuilder& root, UIController& hud, HudBuilder::Refs& refs) {
    UiBuilder notice = HudWidgets::popup(root, "VideoNotAvalible", "navy", "NO VIDEO", {700, 420});
    UiBuilder words = notice.child("Text");
    words.pos({0, 30}).size({600, 120});
    HudWidgets::label(words, "No video is ready yet.\nPlease try again soon.", 40);
    UiBuilder ok = HudWidgets::wideButton(notice, "Ok", "green", "icon_check", "OK", {300, 116});
    placeBelow(ok, 40);
    HudWidgets::onClick(*ok.lastButton(), &hud, [](UIController& c) { c.closeVideoNotAvaliblePopup(); });
    hud.VideoNotAvalible = notice.go().parent();
    hud.VideoNotAvalible->setActive(false);

    UiBuilder loader = root.child("LoadingPanel2");
    loader.stretch().color(Color::fromHex(0x152447FF));
    loader.child("Glow").size({2400, 1400}).image("glow", Color::fromHex(0x3F7BE88C));
    UiBuilder title = loader.child("Title");
    title.pos({0, 80}).size({900, 120});
    HudWidgets::label(title, "LOADING", 90, HudWidgets::kGoldText);
    UiBuilder bar = loader.child("Bar");
    bar.pos({0, -60}).size({900, 64}).sliced("bar_back");
    UiBuilder fill = bar.child("_img_loading_Filled");
    fill.stretch(7, 7, 7, 7).image("bar_fill", Color::fromHex(0x4BE34BFF));
    engine::UiImage& level = *fill.lastImage();
    // fillAmount takes effect with the Filled type, so the type has to be set as well. Inside the
    // inset of 7 the bar is 900 - 14 = 886 units wide, so an amount of 0.6 shows about 532 of
    // them.
    level.type = engine::UiImage::Type::Filled;
    level.fillMethod = engine::UiImage::FillMethod::Horizontal;
    level.fillAmount = 0.0f;
    hud._img_loading_Filled = &level;
    hud.LoadingPanel2 = &loader.go();
    loader.go().setActive(false);

    UiBuilder toMenu = root.child("loading");
    toMenu.stretch().color(Color::fromHex(0x152447FF));
    UiBuilder words2 = toMenu.child("Text");
    words2.pos({0, 0}).size({900, 120});
    HudWidgets::label(words2, "LOADING...", 80, HudWidgets::kGoldText);
    hud.loading = &toMenu.go();
    toMenu.go().setActive(false);

    UiBuilder fade = root.child("fadePanel");
    fade.stretch().color(Color::black());
    refs.fadePanel = &fade.go();
    fade.go().setActive(false);
}

} // namespace game
