#include "game/scenes/menu/LevelScreenBuilder.h"

#include "engine/core/Entity.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/RotationTweener.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "game/data/GameEconomy.h"
#include "game/level/LevelSetting.h"
#include "game/menu/M_MenuController.h"
#include "game/scenes/gameplay/HudWidgets.h"
#include "game/scenes/menu/ModeArt.h"
#include "game/scenes/menu/ShopWidgets.h"
#include "game/ui/ContentSlider.h"
#include "game/ui/FitInside.h"
#include "game/ui/ScrollControlling.h"
#include "game/ui/UIAnimationOnEnable.h"

#include <algorithm>
#include <functional>
#include <string>

namespace game {

namespace {

using engine::Color;
using engine::UiBuilder;
using engine::Vector2;

// The row: button size, the step from one button to the next, and the margin at both ends.
constexpr Vector2 kLevelButtonSize{210, 230};
// Wide enough that the pager's pages, about six levels each, sit where its page values expect them.
constexpr float kLevelStep = 275.0f;
constexpr float kRowMargin = 80.0f;
constexpr Vector2 kRowWindow{1790, 450};
constexpr Color kDim = Color::fromHex(0x0A0F22A0);

// `enter` does two jobs: it is what a tap on the card calls, and modeCards() compares it to decide
// which cards get a lock cover.
struct ModeCard {
    const char* name;
    const char* title;
    const char* tagline;
    const char* skin;
    const char* picture;
    void (LevelSetting::*enter)();
};

const ModeCard kCards[] = {
    {"ArcadeMode", "ARCADE", "Beat the clock", "orange", "mode_arcade", &LevelSetting::ArcadeMode},
    {"RacingMode", "RACING", "Beat your rival", "blue", "mode_racing", &LevelSetting::RacingMode},
    {"ChallengeMode", "CHALLENGE", "Land the flips", "purple", "mode_challenge",
     &LevelSetting::ChallengeMode},
};

// Runs `op` on the screen when the button is tapped, while the screen lives.
void onClick(engine::Button& button, engine::Ref<LevelSetting> levels,
             std::function<void(LevelSetting&)> op) {
    // `op` moves into the listener and outlives this call, so whatever it captures must stay valid
    // as long; the callers here capture Refs or plain member pointers.
    button.onClick.addListener([levels, op = std::move(op)] {
        if (levels) {
            op(*levels);
        }
    });
}

// Pictures and labels that only decorate let taps through to the button under them.
void passThrough(UiBuilder& b) {
    // Only the builder's latest image and text are touched, and either may be absent, so call this
    // after the graphic has been added, and once for each child builder.
    if (auto* image = b.lastImage()) {
        image->raycastTarget = false;
    }
    if (auto* text = b.lastText()) {
        text->raycastTarget = false;
    }
}

void ribbon(const UiBuilder& parent, const std::string& title) {
    UiBuilder strip = parent.child("Title");
    strip.anchor({0.5f, 1.0f}).pos({0, -36}).size({760, 132}).sliced("button_orange");
    passThrough(strip);
    UiBuilder caption = strip.child("Caption");
    caption.stretch(24, 34, 24, 8);
    HudWidgets::label(caption, title, 60);
}

// Back at the top left, shop at the top right, as on every menu screen. The shop leaves the row for the
// cards, since the menu shows the cards when it comes back to this screen.
engine::Button& topBar(const UiBuilder& parent, const std::string& title, LevelSetting& levels,
                       engine::Entity& screen) {
    ribbon(parent, title);
    UiBuilder back = HudWidgets::roundButton(parent, "BackBtn", "red", "arrow_left", 130);
    back.anchor({0, 1}).pos({40, -36});
    UiBuilder shop = HudWidgets::roundButton(parent, "ShopBtn", "green", "icon_shop", 130);
    shop.anchor({1, 1}).pos({-40, -36});
    onClick(*shop.lastButton(), &levels, [](LevelSetting& l) { l.backToModes(); });
    ShopWidgets::panelAction(*shop.lastButton(), &screen, &M_MenuController::ShopScreenBtn);
    return *back.lastButton();
}

// A dimmed cover with a padlock; the padlock wobbles when a locked level is tapped.
UiBuilder lockCover(const UiBuilder& parent, float padlockSize) {
    // The cover lets taps through, so a tap on a locked card or level still reaches the button's
    // own listener, which can then answer it.
    UiBuilder cover = parent.child("Lock");
    cover.stretch().sliced("panel_navy", kDim);
    passThrough(cover);
    UiBuilder padlock = cover.child("Padlock");
    padlock.pos({0, 12}).size({padlockSize, padlockSize * 1.2f}).image("lock");
    passThrough(padlock);
    auto& wobble = padlock.go().addComponent<engine::RotationTweener>();
    wobble.to = {0, 0, 16};
    wobble.duration = 0.5f;
    // The swings shrink from 1 through -1 and 0.6 to -0.3 and the last key is 0 like the first, so
    // the padlock comes to rest where it started.
    wobble.curve = engine::AnimationCurve(
        {{0.0f, 0.0f}, {0.15f, 1.0f}, {0.35f, -1.0f}, {0.55f, 0.6f}, {0.75f, -0.3f}, {1.0f, 0.0f}});
    // Still until a tap asks for it.
    wobble.setEnabled(false);
    return cover;
}

void modeCards(const UiBuilder& modes, LevelSetting& levels) {
    const engine::Ref<LevelSetting> screen = &levels;
    // The cards rise into place one after another each time the mode choice opens.
    auto& rise = modes.go().addComponent<UIAnimationOnEnable>();
    // Laid out for a 16:9 screen and scaled down about the middle as a whole where there is less room,
    // so no card runs off a 4:3 screen or under the back button of a tall one.
    UiBuilder cards = modes.child("Cards");
    auto& fit = cards.go().addComponent<FitInside>();
    cards.size(fit.designSize);
    float x = -590.0f;
    for (const ModeCard& m : kCards) {
        UiBuilder card = cards.child(m.name);
        rise.DownObjects.emplace_back(&card.rect());
        card.pos({x, -60}).size({540, 700}).sliced(std::string("panel_") + m.skin).button();
        onClick(*card.lastButton(), screen, [enter = m.enter](LevelSetting& l) { (l.*enter)(); });
        UiBuilder picture = card.child("Picture");
        picture.anchor({0.5f, 1.0f}).pos({0, -36}).size({460, 293}).image(ModeArt::sprite(m.picture));
        passThrough(picture);
        UiBuilder title = card.child("Name");
        title.pos({0, -40}).size({500, 90});
        HudWidgets::label(title, m.title, 72, HudWidgets::kGoldText).raycastTarget = false;
        UiBuilder tagline = card.child("Tagline");
        tagline.pos({0, -115}).size({500, 60});
        HudWidgets::label(tagline, m.tagline, 38).raycastTarget = false;
        UiBuilder play = card.child("Play");
        play.anchor({0.5f, 0.0f}).pos({0, 40}).size({330, 120}).sliced("button_green");
        passThrough(play);
        UiBuilder caption = play.child("Caption");
        caption.stretch(0, 20, 0, 0);
        HudWidgets::label(caption, "PLAY", 54).raycastTarget = false;
        if (m.enter == &LevelSetting::RacingMode) {
            levels.RacingMode_lockImg = &lockCover(card, 150).go();
        } else if (m.enter == &LevelSetting::ChallengeMode) {
            levels.challengeMode_lockImg = &lockCover(card, 150).go();
        }
        x += 590.0f;
    }
}

// A notice over the mode cards saying how a locked mode opens.
engine::Entity& notice(const UiBuilder& panel, std::string name, std::string text) {
    UiBuilder box = HudWidgets::popup(panel, std::move(name), "cream", "LOCKED", {900, 520});
    UiBuilder line = box.child("Text");
    line.pos({0, 30})
        .size({780, 200})
        .text(std::move(text), 42, engine::TextAnchor::MiddleCenter, HudWidgets::kInkText);
    UiBuilder ok = HudWidgets::wideButton(box, "OkBtn", "green", "icon_check", "OK", {360, 130});
    ok.anchor({0.5f, 0.0f}).pos({0, 40});
    engine::Entity& root = *box.go().parent();
    const engine::Ref<engine::Entity> shown = &root;
    ok.lastButton()->onClick.addListener([shown] { engine::setActive(shown, false); });
    root.setActive(false);
    return root;
}

void levelButton(const UiBuilder& row, int level, LevelSetting& levels) {
    UiBuilder b = row.child(std::to_string(level));
    b.anchor({0, 0.5f})
        .pivot({0.5f, 0.5f})
        .pos({kRowMargin + kLevelButtonSize.x * 0.5f + static_cast<float>(level - 1) * kLevelStep, 10})
        .size(kLevelButtonSize)
        .sliced("button_blue")
        .button();
    const engine::Ref<engine::Entity> self = &b.go();
    onClick(*b.lastButton(), &levels, [self](LevelSetting& l) {
        if (self) {
            l.OnSelectLevel(*self);
        }
    });
    // Children by index, as the screen expects: highlight, number, lock, video, shine.
    UiBuilder frame = b.child("Highlight");
    frame.stretch(-22, -22, -22, -22).image(ModeArt::sprite("level_frame"));
    frame.lastImage()->type = engine::UiImage::Type::Sliced;
    passThrough(frame);
    frame.go().setActive(false);
    UiBuilder number = b.child("Number");
    number.stretch(0, 36, 0, 0);
    engine::Text& label = HudWidgets::label(number, std::to_string(level), 96);
    label.raycastTarget = false;
    levels._lst_txt_levels.emplace_back(&label);
    lockCover(b, 96);
    UiBuilder video = HudWidgets::wideButton(b, "Video", "green", "icon_video", "TRY", {190, 76});
    video.anchor({0.5f, 0.0f}).pos({0, -26});
    const engine::Ref<engine::Entity> videoBtn = &video.go();
    onClick(*video.lastButton(), &levels, [videoBtn](LevelSetting& l) {
        if (videoBtn) {
            l.WatchVideoToPlayLevel(*videoBtn);
        }
    });
    UiBuilder shine = b.child("Shine");
    shine.stretch(-30, -30, -30, -30).image("glow", Color{1.0f, 1.0f, 1.0f, 0.0f});
    passThrough(shine);
    levels._buttonsShineImage.emplace_back(shine.lastImage());
    levels._levels.emplace_back(&b.go());
}

// Five pages of about six levels: a marker in the row centres each page in the window, the arrows page
// through them, and a drag of the row shows or hides the arrows at either end.
void pager(const UiBuilder& panel, UiBuilder& view, UiBuilder& row, engine::ScrollView& scroll) {
    const float window = kRowWindow.x;
    const float lastX = row.rect().size().x - window;
    auto& slider = row.go().addComponent<ContentSlider>();
    slider._sliderView = &view.rect();
    slider._content = &row.rect();
    slider.MoveX = true;
    slider.MoveY = false;
    auto& pages = panel.go().addComponent<ScrollControlling>();
    pages.contentSlider = &slider;
    int page = 1;
    for (const float value :
         {pages.Patch1Value, pages.Patch2Value, pages.Patch3Value, pages.Patch4Value, pages.Patch5Value}) {
        const float x = std::min(-value, lastX);
        UiBuilder mark = row.child("Page" + std::to_string(page++));
        mark.anchor({0, 0.5f}).pivot({0.5f, 0.5f}).pos({x + window * 0.5f, 0}).size({10, 10});
        pages.levelsPatches.emplace_back(&mark.rect());
    }
    for (const bool right : {false, true}) {
        UiBuilder arrow = HudWidgets::roundButton(panel, right ? "NextPageBtn" : "PreviousPageBtn", "blue",
                                                  right ? "arrow_right" : "arrow_left", 110);
        arrow.anchor({right ? 1.0f : 0.0f, 0.5f}).pivot({0.5f, 0.5f}).pos({right ? -110.0f : 110.0f, -370});
        const engine::Ref<ScrollControlling> target = &pages;
        arrow.lastButton()->onClick.addListener([target, right] {
            if (ScrollControlling* p = target.get()) {
                right ? p->MoveRight() : p->MoveLeft();
            }
        });
        (right ? pages.rightArrow : pages.leftArrow) = &arrow.go();
    }
    const engine::Ref<ScrollControlling> target = &pages;
    scroll.onValueChanged.addListener([target](engine::Vector2) {
        if (ScrollControlling* p = target.get()) {
            p->Onscroll();
        }
    });
}

void levelRow(const UiBuilder& panel, LevelSetting& levels) {
    // A sunken plate the row slides along; the window sits inside its rim.
    UiBuilder plate = panel.child("RowPlate");
    plate.pos({0, -60}).size({1840, 500}).sliced("panel_navy");
    passThrough(plate);
    UiBuilder view = panel.child("Lvls");
    view.pos({0, -60}).size(kRowWindow).color(Color::fromHex(0x0B122600));
    view.go().addComponent<engine::ClipRect>();
    UiBuilder row = view.child("Content");
    row.anchor({0, 0.5f}).pivot({0, 0.5f}).size(
        {2 * kRowMargin + kLevelButtonSize.x + (LevelSetting::kLevelsPerMode - 1) * kLevelStep, 440});
    for (int level = 1; level <= LevelSetting::kLevelsPerMode; ++level) {
        levelButton(row, level, levels);
    }
    auto& scroll = view.go().addComponent<engine::ScrollView>();
    scroll.content = &row.rect();
    scroll.vertical = false;
    levels._levelsHolder = &row.go();
    levels.Lvls_Slider = &scroll;
    pager(panel, view, row, scroll);
    UiBuilder hint = panel.child("Hint");
    hint.anchor({0.5f, 0.0f}).pos({0, 90}).size({1200, 60});
    HudWidgets::label(hint, "Finish a level to open the next one", 38, HudWidgets::kPaleText);
}

} // namespace

void LevelScreenBuilder::build(engine::Scene&, engine::Entity& panel, LevelSetting& levels) {
    const UiBuilder root(panel);
    levels._gameEconomy = &GameEconomy::shared();

    UiBuilder modes = root.child("ModePanel");
    modes.stretch();
    ShopWidgets::panelAction(topBar(modes, "SELECT MODE", levels, panel), &panel, &M_MenuController::BackBtn);
    modeCards(modes, levels);
    levels.ModePanel = &modes.go();

    UiBuilder row = root.child("LvlScreenPanel");
    row.stretch();
    onClick(topBar(row, "SELECT LEVEL", levels, panel), &levels, [](LevelSetting& l) { l.backToModes(); });
    levelRow(row, levels);
    levels.LvlScreenPanel = &row.go();
    row.go().setActive(false);

    levels._Race_Mode_Panel = &notice(root, "_Race_Mode_Panel", "Finish Challenge level 15 to open Racing.");
    levels._Challenge_Mode_Panel =
        &notice(root, "_Challenge_Mode_Panel", "Finish Arcade level 30 to open Challenge.");
}

} // namespace game
