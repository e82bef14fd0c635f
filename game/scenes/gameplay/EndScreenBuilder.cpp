/*
 * Lays out the four end panels under the HUD root and leaves them hidden. Each builder makes a
 * popup, fills its box, ties the buttons to UIController methods and stores the objects the
 * controller needs in its fields. A popup hands back the box, while the panel to switch on and off
 * is the box's parent. The completion panel is built before the bonus one, which decides the order
 * of the shared list of next buttons.
 */
#include "game/scenes/gameplay/EndScreenBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/RotationTweener.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "game/level/ChallengeFlips.h"
#include "game/level/Revive.h"
#include "game/level/UIController.h"
#include "game/rewards/LeaderboardScript.h"
#include "game/scenes/gameplay/BonusLevelBuilder.h"
#include "game/scenes/gameplay/ConfettiRain.h"
#include "game/scenes/gameplay/HudWidgets.h"
#include "game/scenes/gameplay/LeaderboardBuilder.h"
#include "game/scenes/treasure/TreasureHintBuilder.h"

#include <string>

namespace game {

using engine::Color;
using engine::UiBuilder;
using engine::Vector2;

namespace {

const Color kCoinText = Color::fromHex(0xFFB020FF);
constexpr int kConfettiPieces = 90;

// One reward row: what was done, how much of it, and the coins it pays.
struct RowLabels {
    // Stays null for a row built without a count name.
    engine::Text* count = nullptr;
    engine::Text* coins = nullptr;
};

// The caption doubles as the strip's object name, and `y` is measured from the table's top edge.
// Callers step it by 72, which leaves 6 between strips 66 high. The returned labels belong to the
// strip; the caller passes them to the controller.
RowLabels rewardRow(const UiBuilder& table, const std::string& caption, const char* countName,
                    const char* coinsName, float y) {
    UiBuilder strip = table.child(caption);
    strip.anchor({0.5f, 1.0f}).pos({0, y}).size({600, 66});
    strip.child("Caption")
        .stretch(24, 4, 300, 4)
        .text(caption, 34, engine::TextAnchor::MiddleLeft, HudWidgets::kInkText);
    RowLabels out;
    if (countName) {
        UiBuilder count = strip.child(countName);
        // In a strip 600 wide, insets of 290 and 200 leave 110 for the count.
        count.stretch(290, 4, 200, 4).text("0", 36, engine::TextAnchor::MiddleCenter, HudWidgets::kInkText);
        out.count = count.lastText();
    }
    strip.child("Coin").anchor({1, 0.5f}).pos({-14, 0}).size({52, 52}).image("coin");
    UiBuilder coins = strip.child(coinsName);
    // The right inset of 76 keeps the amount clear of the coin icon, which takes 52 plus its
    // offset of 14.
    coins.stretch(380, 4, 76, 4);
    out.coins = &HudWidgets::label(coins, "0", 38, kCoinText, engine::TextAnchor::MiddleRight);
    return out;
}

// The label's object gets `name` itself and the strip around it gets the name with "Row" added, so
// the two stay distinct.
engine::Text& collected(const UiBuilder& box, const char* name, std::string_view icon, float y) {
    UiBuilder strip = box.child(std::string(name) + "Row");
    strip.anchor({0.5f, 1.0f}).pos({0, y}).size({280, 80}).sliced("panel_navy");
    strip.child("Icon").anchor({0, 0.5f}).pos({-10, 2}).size({84, 84}).image(icon);
    UiBuilder amount = strip.child(name);
    amount.stretch(80, 4, 20, 4);
    return HudWidgets::label(amount, "0", 44);
}

// The failure panel's headline with a line of advice under it.
engine::Entity& heading(const UiBuilder& box, const char* name, const char* title, const char* tip) {
    UiBuilder group = box.child(name);
    group.anchor({0.5f, 1.0f}).pos({0, -80}).size({700, 160});
    UiBuilder text = group.child("Text");
    // The group is 160 high: a bottom inset of 60 gives the title the upper 100, and the tip's top
    // inset of 100 leaves it the lower 60.
    text.stretch(0, 60, 0, 0);
    HudWidgets::label(text, title, 80, HudWidgets::kGoldText);
    group.child("Tip").stretch(0, 0, 0, 100).text(tip, 34);
    return group.go();
}

engine::Button& textButton(const UiBuilder& box, const char* name, const char* caption, float y) {
    UiBuilder b = box.child(name);
    b.anchor({0.5f, 0.0f}).pos({0, y}).size({360, 70}).button();
    b.text(caption, 38, engine::TextAnchor::MiddleCenter, Color::fromHex(0xFFF4DEFF));
    // No image is given to this button here, so the caption itself has to catch the press.
    b.lastText()->raycastTarget = true;
    return *b.lastButton();
}

} // namespace

// Both `hud` and `refs` are filled in along the way, so their panel fields are ready to use once
// this returns.
void EndScreenBuilder::build(const UiBuilder& root, UIController& hud, HudBuilder::Refs& refs) {
    completion(root, hud, refs);
    failure(root, hud, refs);
    bonusEnd(root, hud);
    rating(root, hud);
}

// Fills the box from top to bottom, then adds the leaderboard, the treasure hint and the bonus
// offer to it. The panel is switched off after its content is in place.
void EndScreenBuilder::completion(const UiBuilder& root, UIController& hud, HudBuilder::Refs& refs) {
    const engine::Ref<UIController> h = &hud;
    UiBuilder box = HudWidgets::popup(root, "LevelCompleteP", "blue", "LEVEL COMPLETE!", {1120, 660});
    // The rays hang on the panel rather than the box, so the panel is needed as a builder of its
    // own.
    UiBuilder panel(*box.go().parent());
    box.rect().setAnchoredPosition({0, -40});
    hud.LevelCompleteP = &panel.go();

    // Light rays turn slowly behind the box.
    UiBuilder rays = panel.child("Rays");
    rays.pos({0, 120}).size({1300, 1300}).image("rays", Color::fromHex(0xFFF2A640));
    // The rays cover 1300 by 1300, more than the box, so they must not take presses meant for
    // other elements.
    rays.lastImage()->raycastTarget = false;
    // As first sibling they are drawn before the box and stay behind it.
    rays.go().setAsFirstSibling();
    auto& spin = rays.go().addComponent<engine::RotationTweener>();
    // One full turn in 30 seconds is 12 degrees a second, and because it ends at the angle it
    // began with, the loop shows no jump.
    spin.to = {0, 0, -360};
    spin.duration = 30.0f;
    spin.style = engine::Tweener::Style::Loop;

    UiBuilder levelNo = box.child("LevelBadge");
    levelNo.anchor({0.5f, 1.0f}).pos({0, -60}).size({260, 60}).sliced("panel_navy");
    levelNo.child("Caption").stretch(20, 4, 110, 4).text("LEVEL", 34, engine::TextAnchor::MiddleRight);
    UiBuilder number = levelNo.child("txt_lvlComplete_LvlNo");
    number.stretch(160, 4, 20, 4);
    hud.txt_lvlComplete_LvlNo =
        &HudWidgets::label(number, "1", 40, HudWidgets::kGoldText, engine::TextAnchor::MiddleLeft);

    // The three star slots over the ribbon; the lit stars are what the level controller switches on.
    for (int i = 0; i < 3; ++i) {
        // The middle slot is larger, higher and upright, the outer two lean away from each other.
        // Slot 0 gets x -170, size 140 and 12 degrees; slot 1 gets x 0, size 170 and 0 degrees;
        // slot 2 gets x 170, size 140 and -12 degrees.
        const float x = static_cast<float>(i - 1) * 170.0f;
        const float lift = i == 1 ? 40.0f : 0.0f;
        const float size = i == 1 ? 170.0f : 140.0f;
        UiBuilder slot = box.child("StarSlot" + std::to_string(i));
        slot.anchor({0.5f, 1.0f})
            .pos({x, 170 + lift})
            .size({size, size})
            .rotate(static_cast<float>(1 - i) * 12.0f);
        slot.image("star_unlit");
        // The lit star is a child covering the unlit image, so switching it off uncovers the empty
        // slot.
        UiBuilder star = slot.child("Star" + std::to_string(i));
        star.stretch().image("star");
        // The stars go in from left to right, and that order is what the level controller
        // receives.
        refs.stars.push_back(&star.go());
    }

    UiBuilder table = box.child("Rewards");
    table.anchor({0, 1}).pos({40, -140}).size({640, 420}).sliced("panel_cream");
    // The level reward and the total pass no count name, so their `count` is null and just their
    // coins label is handed on below.
    const RowLabels level = rewardRow(table, "Level reward", nullptr, "_txt_levelComplete_lvlCoins", -24);
    const RowLabels front =
        rewardRow(table, "Front flips", "txt_lvlComplete_FrontFlip", "txt_lvlComplete_FrontFlip_coins", -96);
    const RowLabels back =
        rewardRow(table, "Back flips", "txt_lvlComplete_BackFlip", "txt_lvlComplete_BackFlip_coins", -168);
    const RowLabels time =
        rewardRow(table, "Time left", "txt_lvlComplete_time", "txt_lvlComplete_time_coins", -240);
    table.child("Rule").anchor({0.5f, 1.0f}).pos({0, -316}).size({580, 4}).color(Color::fromHex(0x3B2A5740));
    const RowLabels total = rewardRow(table, "TOTAL", nullptr, "txt_lvlComplete_TotalCoins", -334);
    hud._txt_levelComplete_lvlCoins = level.coins;
    hud.txt_lvlComplete_FrontFlip = front.count;
    hud.txt_lvlComplete_FrontFlip_coins = front.coins;
    hud.txt_lvlComplete_BackFlip = back.count;
    hud.txt_lvlComplete_BackFlip_coins = back.coins;
    hud.txt_lvlComplete_time = time.count;
    hud.txt_lvlComplete_time_coins = time.coins;
    hud.txt_lvlComplete_TotalCoins = total.coins;

    UiBuilder side = box.child("Collected");
    side.anchor({1, 1}).pos({-40, -140}).size({340, 420});
    UiBuilder heading = side.child("Heading");
    heading.anchor({0.5f, 1.0f}).pos({0, 0}).size({320, 50});
    HudWidgets::label(heading, "COLLECTED", 34, HudWidgets::kGoldText);
    // The object names here match the controller fields they are stored in.
    hud._collectedCoinsTxt = &collected(side, "_collectedCoinsTxt", "coin", -60);
    hud._collectedDiamondTxt = &collected(side, "_collectedDiamondTxt", "diamond", -150);

    // The double offer: the doubled total and its claim-by-video button.
    UiBuilder twice = side.child("_levelComplete2XallCoins");
    twice.anchor({0.5f, 0.0f}).pos({0, 0}).size({320, 170}).sliced("panel_purple");
    UiBuilder twiceTotal = twice.child("txt_lvlComplete_TotalCoins2xtxt");
    twiceTotal.anchor({0.5f, 1.0f}).pos({0, -14}).size({280, 56});
    hud.txt_lvlComplete_TotalCoins2xtxt = &HudWidgets::label(twiceTotal, "0", 44, HudWidgets::kGoldText);
    UiBuilder claim =
        HudWidgets::wideButton(twice, "_go_claim_2x_btn", "green", "icon_video", "x2", {240, 96});
    claim.anchor({0.5f, 0.0f}).pos({0, 8});
    HudWidgets::onClick(*claim.lastButton(), h, [](UIController& c) { c.ClaimDoubleRewardVideo(); });
    // The whole offer and its claim button are handed over separately, so the button can be hidden
    // while the doubled total stays in view.
    hud._levelComplete2XallCoins = &twice.go();
    hud._go_claim_2x_btn = &claim.go();

    struct Nav {
        const char* name;
        const char* skin;
        const char* icon;
        const char* caption;
        float x;
        float width;
        // A plain function pointer, so the lambdas in the table cannot capture anything; the
        // controller reaches them as the argument.
        void (*op)(UIController&);
    };
    // Keeps the table's order, because front() and back() below pick out the restart and next
    // buttons. A new button has to go between those two rows.
    std::vector<engine::Button*> buttons;
    for (const Nav& n :
         {Nav{"_go_lvl_complete_restartBtn", "orange", "icon_restart", "", -380, 130,
              [](UIController& c) { c.Restart(); }},
          Nav{"Menu", "red", "icon_home", "", -230, 130, [](UIController& c) { c.BackToMM(); }},
          Nav{"Give2x", "purple", "icon_video", "2X", 0, 250, [](UIController& c) { c.Give2xCoins(); }},
          Nav{"_go_lvl_complete_loadNExtLvlbtn", "green", "icon_play", "NEXT", 330, 340,
              [](UIController& c) { c.LoadNextLevel(); }}}) {
        // An empty caption selects the round button, where `width` serves as its size; a caption
        // selects the wide one with a height of 130. The caption is dereferenced, so it must not
        // be null.
        UiBuilder b = *n.caption
                          ? HudWidgets::wideButton(box, n.name, n.skin, n.icon, n.caption, {n.width, 130})
                          : HudWidgets::roundButton(box, n.name, n.skin, n.icon, n.width);
        b.anchor({0.5f, 0.0f}).pos({n.x, -70});
        HudWidgets::onClick(*b.lastButton(), h, n.op);
        // All four buttons go into this list, while the restart and next lists below take one
        // each.
        hud._lvlCompleteBtns.push_back(&b.go());
        buttons.push_back(b.lastButton());
    }
    hud._go_lvl_complete_restartBtn = buttons.front();
    hud._go_lvl_complete_loadNExtLvlbtn = buttons.back();
    hud._restartBtns.push_back(buttons.front());
    hud._nextBtns.push_back(buttons.back());
    // The controller keeps this leaderboard; the one built for the failure panel is not stored.
    hud.leaderboardScript = &LeaderboardBuilder::build(box, true);
    TreasureHintBuilder::build(box, hud);
    BonusLevelBuilder::offerButton(box);
    panel.go().setActive(false);

    // The confetti hangs on the root, not on the panel, so it has its own switch. Turning it on
    // runs ConfettiRain::OnEnable, which scatters the pieces afresh.
    UiBuilder confetti = root.child("_confettiGo");
    ConfettiRain::build(confetti, kConfettiPieces);
    hud._confettiGo = &confetti.go();
    confetti.go().setActive(false);
}

// The countdown near the end is given the ring, the offer, the plain buttons and both headings, so
// all of these must be built before it.
void EndScreenBuilder::failure(const UiBuilder& root, UIController& hud, HudBuilder::Refs& refs) {
    const engine::Ref<UIController> h = &hud;
    UiBuilder box = HudWidgets::popup(root, "LevelFailedP", "red", "LEVEL FAILED", {820, 660}, "navy");
    // The panel is the box's parent, and it is what gets hidden and shown as a whole.
    hud.LevelFailedP = box.go().parent();

    // The line holds for every failure; the revive button, when the run has one, speaks for itself.
    refs.gameOver = &heading(box, "gameOver", "GAME OVER", "Don't give up: try it again!");
    refs.levelFaild = &heading(box, "levelFaild", "TARGETS MISSED", "Land more flips in time");
    // Both headings take the same place in the box, so one of them has to start hidden.
    refs.levelFaild->setActive(false);

    // A Challenge run that fell short says which flips it still lacked, where Arcade offers its revive.
    UiBuilder missing = box.child("MissingFlips");
    // This line and the revive offer share the offset -290, so they are meant to take turns in
    // that space.
    missing.anchor({0.5f, 1.0f}).pos({0, -290}).size({740, 80});
    auto& flips = missing.go().addComponent<ChallengeFlips>();
    flips.show = ChallengeFlips::Show::Missing;
    flips.label = &HudWidgets::label(missing, "", 36, HudWidgets::kGoldText);

    // The revive offer runs down on a ring beside its button, then slides away for the plain buttons.
    UiBuilder offer = box.child("RevivePopup");
    offer.anchor({0.5f, 1.0f}).pos({0, -290}).size({640, 150});
    UiBuilder revive =
        HudWidgets::wideButton(offer, "revivebtn", "green", "icon_video", "REVIVE", {460, 136});
    revive.pos({-70, 0});
    UiBuilder timer = offer.child("ReviveTimer");
    timer.pos({240, 0}).size({120, 120}).image("gauge_ring", HudWidgets::kGoldText);
    // The reference is kept because the countdown further down needs this very image; no fill
    // amount is set here.
    engine::UiImage& ring = *timer.lastImage();
    ring.type = engine::UiImage::Type::Filled;
    ring.fillMethod = engine::UiImage::FillMethod::Radial360;
    ring.fillOrigin = 2;
    ring.raycastTarget = false;
    // Only a passed checkpoint makes it live (the failure screen decides).
    revive.lastButton()->interactable = false;
    HudWidgets::onClick(*revive.lastButton(), h, [](UIController& c) { c.OnReviveBtn(); });
    hud.revivebtn = revive.lastButton();

    // The button is a child of the box, not of the offer, so moving or hiding the offer does not
    // take it along. Its offset of 170 equals the button group's 40 plus that group's height of
    // 130.
    HudWidgets::onClick(textButton(box, "NoThanks", "No thanks", 170), h,
                        [](UIController& c) { c.NoThanksBtn(); });

    UiBuilder group = box.child("_reloadAndmenubtn");
    group.anchor({0.5f, 0.0f}).pos({0, 40}).size({400, 130});
    UiBuilder restart = HudWidgets::roundButton(group, "Restart", "orange", "icon_restart", 130);
    restart.anchor({0, 0.5f}).pos({40, 0});
    HudWidgets::onClick(*restart.lastButton(), h, [](UIController& c) { c.Restart(); });
    UiBuilder menu = HudWidgets::roundButton(group, "Menu", "red", "icon_home", 130);
    menu.anchor({1, 0.5f}).pos({-40, 0});
    HudWidgets::onClick(*menu.lastButton(), h, [](UIController& c) { c.BackToMM(); });
    // The group is known to two owners: the controller through this field and the countdown as its
    // FailPopup.
    hud._reloadAndmenubtn = &group.go();
    group.go().setActive(false);
    // The countdown gets an object of its own, so switching the offer or the button group off does
    // not switch it off too.
    auto& countdown = box.child("ReviveCountdown").go().addComponent<Revive>();
    countdown.ReviveTimerUI = &ring;
    countdown.FailPopup = &group.go();
    countdown.RevivePopup = &offer.go();
    countdown.DontFallImage = refs.gameOver;
    countdown.ObjectiveText = refs.levelFaild;
    LeaderboardBuilder::build(box, false);
    hud.LevelFailedP->setActive(false);
}

// Here the rays go inside the box, so as first sibling they lie behind the coin and the amount but
// in front of nothing else in it.
void EndScreenBuilder::bonusEnd(const UiBuilder& root, UIController& hud) {
    const engine::Ref<UIController> h = &hud;
    UiBuilder box =
        HudWidgets::popup(root, "BonuseLevelComplete_Panel", "green", "BONUS COMPLETE", {760, 560});
    UiBuilder rays = box.child("Rays");
    rays.pos({0, 70}).size({440, 440}).image("rays", Color::fromHex(0xFFF2A680));
    rays.lastImage()->raycastTarget = false;
    rays.go().setAsFirstSibling();
    box.child("Coin").pos({-120, 70}).size({150, 150}).image("coin");
    UiBuilder coins = box.child("LevelCoins");
    coins.pos({80, 70}).size({300, 120});
    hud.LevelCoins =
        &HudWidgets::label(coins, "0", 96, HudWidgets::kGoldText, engine::TextAnchor::MiddleLeft);
    UiBuilder menu = HudWidgets::roundButton(box, "Menu", "red", "icon_home", 130);
    menu.anchor({0.5f, 0.0f}).pos({-200, 40});
    HudWidgets::onClick(*menu.lastButton(), h, [](UIController& c) { c.BackToMM(); });
    UiBuilder next = HudWidgets::wideButton(box, "Next", "orange", "icon_play", "NEXT", {340, 130});
    next.anchor({0.5f, 0.0f}).pos({90, 40});
    // Runs the same LoadNextLevel as the completion panel's next button, so the controller has to
    // tell the two cases apart itself.
    HudWidgets::onClick(*next.lastButton(), h, [](UIController& c) { c.LoadNextLevel(); });
    // Appended after the completion panel's button, which went into this list earlier in build.
    hud._nextBtns.push_back(next.lastButton());
    hud.BonuseLevelComplete_Panel = box.go().parent();
    hud.BonuseLevelComplete_Panel->setActive(false);
}

// The five stars are plain pictures without click handlers; the choice is made with the two
// buttons below them.
void EndScreenBuilder::rating(const UiBuilder& root, UIController& hud) {
    const engine::Ref<UIController> h = &hud;
    UiBuilder box = HudWidgets::popup(root, "go_rateUs", "purple", "ENJOYING IT?", {760, 560});
    for (int i = 0; i < 5; ++i) {
        box.child("Star" + std::to_string(i))
            .pos({static_cast<float>(i - 2) * 120.0f, 110})
            .size({110, 110})
            .image("star");
    }
    box.child("Tip").pos({0, 10}).size({660, 70}).text("Rate us five stars!", 40);
    UiBuilder rate = HudWidgets::wideButton(box, "RateNow", "green", "star", "RATE NOW", {420, 126});
    rate.anchor({0.5f, 0.0f}).pos({0, 110});
    HudWidgets::onClick(*rate.lastButton(), h, [](UIController& c) { c.RateNow(); });
    // Declining goes through the controller with false rather than hiding the panel directly from
    // here.
    HudWidgets::onClick(textButton(box, "Later", "Later", 36), h,
                        [](UIController& c) { c.RateUspopup(false); });
    hud.go_rateUs = box.go().parent();
    hud.go_rateUs->setActive(false);
}

} // namespace game
