#include "game/scenes/menu/MenuPopupsBuilder.h"

#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "game/data/ReleaseAddresses.h"
#include "game/menu/BuyGuidePointer.h"
#include "game/menu/M_MenuController.h"
#include "game/rewards/ProfileScript.h"
#include "game/scenes/gameplay/HudWidgets.h"
#include "game/scenes/menu/MenuWidgets.h"
#include "game/scenes/menu/ProfileFlagList.h"
#include "game/ui/AutoType.h"
#include "game/ui/OnEnableUIAnimation.h"

#include <string>

namespace game {

using engine::Color;
using engine::UiBuilder;
using engine::Vector2;
using Menu = M_MenuController;

namespace {

// The last two hex digits are the alpha, here zero, so a fade only has to raise the alpha to bring
// out the navy.
constexpr Color kDim = Color::fromHex(0x0A0F2200);
constexpr Color kCreamText = Color::fromHex(0xFFF4DEFF);

// A popup box waits this far above the middle of the screen until it drops in.
constexpr float kAboveScreen = 1400.0f;

UiBuilder dimmedPanel(const UiBuilder& canvas, std::string name) {
    UiBuilder panel = canvas.child(std::move(name));
    // Fully clear until the controller fades it in; it still keeps taps off the screen below.
    panel.stretch().color(kDim);
    return panel;
}

// A popup of the HUD's kind whose dim backdrop starts clear, for the controller to fade in.
UiBuilder clearPopup(const UiBuilder& canvas, std::string name, std::string_view skin, std::string title,
                     Vector2 size, std::string_view ribbon) {
    // The box comes back from popup(), but the dim image sits on its parent. The lookup is used
    // without a check, so it relies on popup() putting a UiImage there.
    UiBuilder box = HudWidgets::popup(canvas, std::move(name), skin, std::move(title), size, ribbon);
    box.go().parent()->getComponent<engine::UiImage>()->setAlpha(0.0f);
    return box;
}

// `op` is a plain function pointer, so the lambdas passed in cannot capture anything; the menu
// reaches them as their argument.
void closeButton(const UiBuilder& box, engine::Ref<Menu> menu, void (*op)(Menu&)) {
    UiBuilder close = HudWidgets::roundButton(box, "Close", "red", "icon_close", 100);
    // Positive offsets from the top right corner make the button stick out past the edge of the
    // box.
    close.anchor({1, 1}).pos({30, 30});
    MenuWidgets::onClick(*close.lastButton(), menu, op);
}

engine::UiRect& hint(const UiBuilder& parent, std::string name, std::string words, Vector2 at) {
    UiBuilder b = parent.child(std::move(name));
    b.pos(at).size({760, 110});
    // A hint only points: the control under it still takes the tap.
    HudWidgets::label(b, std::move(words), 52, HudWidgets::kGoldText).raycastTarget = false;
    return b.rect();
}

} // namespace

// Later siblings are drawn over earlier ones, so the message box covers the popups before it and
// the loading screen covers everything built here. Keep loading() last.
void MenuPopupsBuilder::build(const UiBuilder& canvas, Menu& menu) {
    videoOffers(canvas, menu);
    settings(canvas, menu);
    quit(canvas, menu);
    buyCarTutorial(canvas, menu);
    message(canvas, menu);
    loading(canvas, menu);
}

void MenuPopupsBuilder::message(const UiBuilder& canvas, Menu& menu) {
    UiBuilder panel = dimmedPanel(canvas, "_PopupPanel");
    UiBuilder box = panel.child("Box");
    // The box starts 1400 above the middle; only its dim backdrop is stretched over the screen
    // from the start.
    box.pos({0, kAboveScreen}).size({820, 440}).sliced("panel_cream");
    // The controller writes the message into the box's first child.
    UiBuilder words = box.child("Message");
    words.stretch(50, 150, 50, 50).text("", 54, engine::TextAnchor::MiddleCenter, HudWidgets::kInkText);
    UiBuilder ok = HudWidgets::wideButton(box, "Ok", "green", "icon_check", "OK", {320, 120});
    ok.anchor({0.5f, 0.0f}).pos({0, 40});
    MenuWidgets::onClick(*ok.lastButton(), &menu, [](Menu& m) { m.ClosePopup(); });
    // The field takes the panel's image rather than its object, because the fade works on the
    // image's alpha.
    menu._PopupPanel = panel.lastImage();
    panel.go().setActive(false);
}

void MenuPopupsBuilder::settings(const UiBuilder& canvas, Menu& menu) {
    UiBuilder box = clearPopup(canvas, "_obj_setting_panel", "navy", "SETTINGS", {760, 700}, "purple");
    box.rect().setAnchoredPosition({0, 0});
    const engine::Ref<Menu> m = &menu;
    struct Volume {
        engine::Ref<engine::Slider> Menu::*field;
        const char* name;
        const char* icon;
        Color fill;
        float y;
        void (*changed)(Menu&);
    };
    for (const Volume& v :
         {Volume{&Menu::Slider_music, "Slider_music", "icon_music", Color::fromHex(0x3DC43AFF), 170.0f,
                 [](Menu& c) { c.OnSliderMusicVolume(); }},
          Volume{&Menu::Slider_sfx, "Slider_sfx", "icon_sound", Color::fromHex(0x2E8BFFFF), 40.0f,
                 [](Menu& c) { c.OnSliderSFXVolume(); }}}) {
        engine::Slider& slider = MenuWidgets::volumeRow(box, v.name, v.icon, v.fill, v.y);
        slider.onValueChanged.addListener([m, changed = v.changed](float) {
            if (m) {
                changed(*m);
            }
        });
        menu.*v.field = &slider;
    }

    UiBuilder vibration = box.child("Vibration");
    vibration.pos({-150, -120}).size({130, 130});
    UiBuilder on = vibration.child("img_vibrationOn");
    on.stretch().image("round_green").button();
    UiBuilder off = vibration.child("img_vibrationOff");
    off.stretch().image("round_navy").button();
    vibration.child("Icon").pos({0, 8}).size({76, 76}).image("icon_vibration").lastImage()->raycastTarget =
        false;
    for (engine::Button* b : {on.lastButton(), off.lastButton()}) {
        MenuWidgets::onClick(*b, m, [](Menu& c) { c.ToggleVibrateOnOff(); });
    }
    menu.img_vibrationOn = &on.go();
    menu.img_vibrationOff = &off.go();
    UiBuilder onText = box.child("_vibrationOnTxt");
    onText.pos({130, -120}).size({400, 70});
    HudWidgets::label(onText, "VIBRATION ON", 40, Color::fromHex(0x7CFF6BFF), engine::TextAnchor::MiddleLeft);
    UiBuilder offText = box.child("_vibrationOffTxt");
    offText.pos({130, -120}).size({400, 70});
    HudWidgets::label(offText, "VIBRATION OFF", 40, Color::fromHex(0xFF8A7AFF),
                      engine::TextAnchor::MiddleLeft);
    menu._vibrationOnTxt = &onText.go();
    menu._vibrationOffTxt = &offText.go();

    UiBuilder privacy = box.child("PrivacyBtn");
    privacy.anchor({0.5f, 0.0f}).pos({0, 40}).size({420, 70}).button();
    privacy.text("Privacy policy", 36, engine::TextAnchor::MiddleCenter, HudWidgets::kPaleText, false);
    privacy.lastText()->raycastTarget = true;
    MenuWidgets::onClick(*privacy.lastButton(), m, [](Menu& c) { c.openPrivacyPolicy(); });
    menu.PrivacyPolicyLink = std::string(ReleaseAddresses::kPrivacyPage);

    closeButton(box, m, [](Menu& c) { c.SettingPanelClose(); });
    engine::Entity& panel = *box.go().parent();
    menu._obj_setting_panel = panel.getComponent<engine::UiImage>();
    panel.setActive(false);
}

void MenuPopupsBuilder::quit(const UiBuilder& canvas, Menu& menu) {
    UiBuilder box = HudWidgets::popup(canvas, "_quitGamepanel", "blue", "LEAVING?", {760, 520}, "red");
    UiBuilder words = box.child("Question");
    words.pos({0, 40}).size({640, 160});
    HudWidgets::label(words, "The ramps will miss you.\nQuit the game?", 44, kCreamText);
    UiBuilder yes = HudWidgets::wideButton(box, "Yes", "red", "icon_check", "QUIT", {300, 120});
    yes.anchor({0.5f, 0.0f}).pos({-170, 50});
    MenuWidgets::onClick(*yes.lastButton(), &menu, [](Menu& c) { c.Quit(); });
    UiBuilder no = HudWidgets::wideButton(box, "No", "green", "icon_play", "STAY", {300, 120});
    no.anchor({0.5f, 0.0f}).pos({170, 50});
    MenuWidgets::onClick(*no.lastButton(), &menu, [](Menu& c) { c.CloseQuitPanel(); });
    menu._quitGamepanel = box.go().parent();
    // The question pops up from nothing each time the panel opens.
    auto& pop = menu._quitGamepanel->addComponent<OnEnableUIAnimation>();
    pop._is_scale = true;
    pop._transform_scale.emplace_back(&box.go());
    menu._quitGamepanel->setActive(false);
}

void MenuPopupsBuilder::videoOffers(const UiBuilder& canvas, Menu& menu) {
    struct Offer {
        const char* name;
        const char* title;
        const char* icon;
        const char* words;
        engine::Ref<engine::UiRect> Menu::*box;
        void (*watch)(Menu&);
        void (*close)(Menu&);
    };
    for (const Offer& o :
         {Offer{"AllCoinsAndDiamonds2XPopup", "DOUBLE UP!", "coin",
                "Watch a video to double\nall coins and diamonds", &Menu::rect_AllCoinsAndDiamonds2XPopup,
                [](Menu& c) { c.AllCoinsAndDiamonds2X(); },
                [](Menu& c) { c.AllCoinsAndDiamonds2XPopup(false); }},
          Offer{"VideoFor2DiamondsPopup", "FREE DIAMONDS", "diamond", "Watch a video\nfor 2 diamonds",
                &Menu::rect_VideoFor2DiamondsPopup, [](Menu& c) { c.VideoFor2Diamonds(); },
                [](Menu& c) { c.VideoFor2DiamondsPopup(false); }}}) {
        UiBuilder box = HudWidgets::popup(canvas, o.name, "blue", o.title, {760, 620});
        box.rect().setAnchoredPosition({0, 500});
        UiBuilder rays = box.child("Rays");
        rays.pos({0, 80}).size({420, 420}).image("rays", Color::fromHex(0xFFF2A680));
        rays.lastImage()->raycastTarget = false;
        box.child("Icon").pos({0, 80}).size({170, 170}).image(o.icon);
        UiBuilder words = box.child("Words");
        words.pos({0, -70}).size({660, 120});
        HudWidgets::label(words, o.words, 40, kCreamText);
        UiBuilder watch = HudWidgets::wideButton(box, "Watch", "green", "icon_video", "WATCH", {380, 124});
        watch.anchor({0.5f, 0.0f}).pos({0, 44});
        MenuWidgets::onClick(*watch.lastButton(), &menu, o.watch);
        closeButton(box, &menu, o.close);
        menu.*o.box = &box.rect();
    }
}

void MenuPopupsBuilder::buyCarTutorial(const UiBuilder& canvas, Menu& menu) {
    UiBuilder overlay = canvas.child("BuyCarTutorial");
    overlay.stretch();
    UiBuilder dim = overlay.child("BuyCarTutorialImage");
    // The overlay only points: the garage under it must still take the taps that dismiss it.
    dim.stretch().color(Color::fromHex(0x05081400));
    dim.lastImage()->raycastTarget = false;
    menu.BuyCarTutorialImage = dim.lastImage();
    // The places point at the garage's own controls: its coin balance at the top right and the buy
    // buttons at the bottom right, above the banner's strip.
    Menu::BuyCarTutorialPlaces& places = menu.buyCarTutorialPlaces;
    places.titleShown = {0, 330};
    places.titleGone = {0, 700};
    places.coinsShown = {100, 250};
    places.coinsRest = {100, 215};
    places.buyShown = {560, 20};
    places.buyGone = {560, -60};
    menu.BuyCarTutorialText = &hint(overlay, "BuyCarTutorialText", "Time for a new ride!", {0, 700});

    UiBuilder coins = overlay.child("CarTutorialPart1");
    coins.stretch();
    coins.child("Hand")
        .anchor({1, 1})
        .pivot({0.5f, 0.5f})
        .pos({-442, -63})
        .size({150, 150})
        .rotate(-90)
        .image("hand")
        .lastImage()
        ->raycastTarget = false;
    menu.CoinTutText = &hint(coins, "CoinTutText", "These are your coins", {100, 700});
    UiBuilder buy = overlay.child("CarTutorialPart2");
    buy.stretch();
    UiBuilder pointer = buy.child("Hand");
    pointer.pivot({0.5f, 0.5f}).size({150, 150}).rotate(-90).image("hand").lastImage()->raycastTarget = false;
    // It follows the row to the locked car the words ask for.
    pointer.go().addComponent<BuyGuidePointer>();
    menu.BuyButtonTutText = &hint(buy, "BuyButtonTutText", "Tap a locked car, then its price", {560, -60});
    UiBuilder pick = overlay.child("CarTutorialPart3");
    pick.stretch();
    hint(pick, "PickText", "Pick a car you like", {0, -110});
    for (const UiBuilder* part : {&coins, &buy, &pick}) {
        part->go().setActive(false);
    }
    menu.CarTutorialPart1 = &coins.go();
    menu.CarTutorialPart2 = &buy.go();
    menu.CarTutorialPart3 = &pick.go();
    menu.BuyCarTutorial = &overlay.go();
    overlay.go().setActive(false);
}

void MenuPopupsBuilder::loading(const UiBuilder& canvas, Menu& menu) {
    UiBuilder screen = canvas.child("LoadingPanel2");
    screen.stretch().color(Color::fromHex(0x101C3CFF));
    screen.child("Rays").size({1800, 1800}).image("rays", Color::fromHex(0x2F5BB866));
    UiBuilder title = screen.child("Title");
    title.pos({0, 140}).size({1200, 160});
    HudWidgets::label(title, "GET READY!", 110, HudWidgets::kGoldText);
    UiBuilder tip = screen.child("Tip");
    tip.pos({0, 20}).size({1400, 80});
    // Typed in letter by letter each time the loading screen comes up.
    auto& typing = tip.go().addComponent<AutoType>();
    typing.story = "Land your flips on all four wheels for bonus coins";
    typing.txt = &HudWidgets::label(tip, "", 40, kCreamText);
    UiBuilder track = screen.child("Bar");
    track.pos({0, -110}).size({1000, 70}).sliced("bar_back");
    UiBuilder fill = track.child("_img_loading_Filled");
    fill.stretch(8, 8, 8, 8).image("bar_fill", Color::fromHex(0xFFB020FF));
    engine::UiImage& bar = *fill.lastImage();
    bar.type = engine::UiImage::Type::Filled;
    bar.fillMethod = engine::UiImage::FillMethod::Horizontal;
    bar.fillAmount = 0.0f;
    menu._img_loading_Filled = &bar;
    menu.LoadingPanel2 = &screen.go();
    screen.go().setActive(false);
}

ProfileScript& MenuPopupsBuilder::profile(const UiBuilder& canvas, Menu& menu) {
    UiBuilder box = HudWidgets::popup(canvas, "ProfilePanel", "blue", "YOUR PROFILE", {1000, 860}, "green");
    engine::Entity& panel = *box.go().parent();
    auto& profile = panel.addComponent<ProfileScript>();

    UiBuilder nameRow = box.child("PlayerNameParent");
    nameRow.pos({0, 250}).size({700, 120}).sliced("panel_cream");
    UiBuilder typed = nameRow.child("Text");
    typed.stretch(30, 10, 30, 10).text("", 50, engine::TextAnchor::MiddleLeft, HudWidgets::kInkText, false);
    UiBuilder placeholder = nameRow.child("Placeholder");
    placeholder.stretch(30, 10, 30, 10)
        .text("Type your name...", 50, engine::TextAnchor::MiddleLeft, Color::fromHex(0x3B2A5780), false);
    UiBuilder caret = nameRow.child("Caret");
    caret.anchor({0, 0.5f}).pos({34, 0}).size({5, 64}).color(HudWidgets::kInkText);
    auto& field = nameRow.go().addComponent<engine::TextInput>();
    field.textComponent = typed.lastText();
    field.placeholder = placeholder.lastText();
    field.caret = caret.lastImage();
    field.characterLimit = 14;
    profile.PlayerName = &field;
    profile.PlayerNameParent = &nameRow.rect();
    profile.nameParentObj = &nameRow.go();

    UiBuilder yearRow = box.child("yearParent");
    yearRow.pos({0, 90}).size({560, 120}).sliced("panel_navy");
    UiBuilder year = yearRow.child("YearText");
    year.stretch(120, 10, 120, 10);
    profile.YearText = &HudWidgets::label(year, "----", 56, HudWidgets::kGoldText);
    const engine::Ref<ProfileScript> p = &profile;
    for (const auto& [name, icon, x, direction] :
         {std::tuple{"YearDown", "arrow_left", -220.0f, 0}, std::tuple{"YearUp", "arrow_right", 220.0f, 1}}) {
        UiBuilder arrow = HudWidgets::roundButton(yearRow, name, "orange", icon, 100);
        arrow.pos({x, 0});
        arrow.lastButton()->onClick.addListener([p, direction = direction] {
            if (p) {
                p->ChangeYear(direction);
                // A chosen year ends the guided highlight.
                p->HighlightCountryParent();
            }
        });
    }
    profile.yearParent = &yearRow.rect();
    profile.yearParentObj = &yearRow.go();
    field.onEndEdit.addListener([p](const std::string&) {
        if (p) {
            p->HighlightYearParent();
        }
    });
    ProfileFlagList::build(box, profile);

    UiBuilder create =
        HudWidgets::wideButton(box, "CreateButton", "green", "icon_check", "LET'S RIDE", {460, 130});
    create.anchor({0.5f, 0.0f}).pos({0, 50});
    create.lastButton()->onClick.addListener([p] {
        if (p) {
            p->SetProfileStats();
        }
    });
    profile.CreateButton = &create.go();
    // The guided highlight dims the box; the row being asked for is lifted above it.
    UiBuilder dim = box.child("Panel");
    dim.stretch().sliced("panel_navy", Color::fromHex(0x0A0F22B0));
    profile.Panel = &dim.go();
    dim.go().setActive(false);
    profile.MenuController = &menu;
    profile.Menu = menu._MenuPanel;
    panel.setActive(false);
    return profile;
}

} // namespace game
