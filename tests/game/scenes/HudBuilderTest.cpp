/*
 * Builds the driving HUD into a test scene and checks the result from three sides: the controller
 * fields the builder fills, the shape and first visibility of the tree, and the buttons as a
 * finger meets them. The fixture's build makes a disabled controller, lets the builder fill it and
 * keeps the returned references, so a test must call it before reading either. The aspect tests
 * reuse that fixture and set the screen size first. The last test wires the wrong-direction sign
 * to a small component declared here.
 */
#include "game/scenes/gameplay/HudBuilder.h"
#include "engine/core/Entity.h"
#include "engine/platform/Device.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RotationTweener.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/art/UiArt.h"
#include "game/level/UIController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using game::UIController;

class HudBuilderTest : public testing_support::UiFixture {
protected:
    // Not part of SetUp, so that a test can change the device's screen before the HUD is made. The
    // controller has to exist first because the builder takes it by reference and writes into its
    // fields.
    void build() {
        engine::Entity& holder = scene().createObject("UIController");
        hud_ = &holder.addComponent<UIController>();
        // Idle: these tests look at what the builder made, not at the controller's own steps.
        hud_->setEnabled(false);
        // The references cover pieces the controller has no field for, such as the stars, the
        // boost pedal and the slingshot's meter.
        refs_ = game::HudBuilder::build(scene(), *hud_);
        // Lets the UI run before a test measures rectangles or sends presses.
        step(2);
    }
    UIController& hud() { return *hud_; }

    // The element's rectangle on the screen, in pixels.
    static engine::Rect screenRect(const engine::Entity& go) {
        // Two opposite corners are converted and then put in order, so the result has a positive
        // size even if an axis flips on the way: y values of 100 and 40 become y 40 with height
        // 60. The entity must have a UiRect, and the result fits elements that are not rotated.
        const auto* rt = go.getComponent<engine::UiRect>();
        const engine::Rect r = rt->rect();
        const engine::Vector2 a = rt->localToScreenPoint({r.x, r.y});
        const engine::Vector2 b = rt->localToScreenPoint({r.xMax(), r.yMax()});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    // Gives the point where the tests put the finger.
    static engine::Vector2 centre(const engine::Entity& go) {
        const engine::Rect r = screenRect(go);
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }

    // Null until build has run; hud() dereferences it unchecked.
    UIController* hud_ = nullptr;
    game::HudBuilder::Refs refs_;
};

// Every field of the HUD controller the scene configures is set; TimerTick (a sound, may be absent)
// and the main camera belong to the scene builder.
TEST_F(HudBuilderTest, EveryConfiguredFieldIsSet) {
    build();
    // The name serves twice: as the label of a failure and as the name of the object searched for
    // in the tree.
    struct Field {
        const char* name;
        std::function<bool(const UIController&)> set;
    };
    // A single reference counts as set when it converts to true. Lists must at least not be empty,
    // the two coin and diamond lists also need a valid first entry, and the countdown needs four
    // sprites, one for each of its steps. A new configured field needs a row here, or nothing
    // checks it.
    const std::vector<Field> fields = {
        // name                                  is set
        {"_LEVELnOtXT", [](const UIController& h) { return bool(h._LEVELnOtXT); }},
        {"InGameUI", [](const UIController& h) { return bool(h.InGameUI); }},
        {"PauseButton", [](const UIController& h) { return bool(h.PauseButton); }},
        {"_GP_timer", [](const UIController& h) { return bool(h._GP_timer); }},
        {"_playerSlider", [](const UIController& h) { return bool(h._playerSlider); }},
        {"_enemySlider", [](const UIController& h) { return bool(h._enemySlider); }},
        {"txt_CoinsNo", [](const UIController& h) { return !h.txt_CoinsNo.empty() && h.txt_CoinsNo[0]; }},
        {"txt_DiamondsNo",
         [](const UIController& h) { return !h.txt_DiamondsNo.empty() && h.txt_DiamondsNo[0]; }},
        {"_txt_FlipTxt", [](const UIController& h) { return bool(h._txt_FlipTxt); }},
        {"wrongDirectionP", [](const UIController& h) { return bool(h.wrongDirectionP); }},
        {"NotifyImage", [](const UIController& h) { return bool(h.NotifyImage); }},
        {"_txt_countDown", [](const UIController& h) { return bool(h._txt_countDown); }},
        {"_Lst_img_Counting", [](const UIController& h) { return h._Lst_img_Counting.size() >= 4; }},
        {"_countImg", [](const UIController& h) { return bool(h._countImg); }},
        {"GasBtn", [](const UIController& h) { return bool(h.GasBtn); }},
        {"Breakbtn", [](const UIController& h) { return bool(h.Breakbtn); }},
        {"LeftButton", [](const UIController& h) { return bool(h.LeftButton); }},
        {"RightButton", [](const UIController& h) { return bool(h.RightButton); }},
        {"_tutorialimages", [](const UIController& h) { return !h._tutorialimages.empty(); }},
        {"nosImage", [](const UIController& h) { return bool(h.nosImage); }},
        {"go_speedMeterGlow", [](const UIController& h) { return bool(h.go_speedMeterGlow); }},
        {"_Nosanimation", [](const UIController& h) { return bool(h._Nosanimation); }},
        {"go_SpeedMeter", [](const UIController& h) { return bool(h.go_SpeedMeter); }},
        {"_img_fillBar", [](const UIController& h) { return bool(h._img_fillBar); }},
        {"_txt_Speed_MeterTxt", [](const UIController& h) { return bool(h._txt_Speed_MeterTxt); }},
        {"challengePopup", [](const UIController& h) { return bool(h.challengePopup); }},
        {"_timereqTxt", [](const UIController& h) { return bool(h._timereqTxt); }},
        {"_FrontFlipsreqTxt", [](const UIController& h) { return bool(h._FrontFlipsreqTxt); }},
        {"_backflipreqTxt", [](const UIController& h) { return bool(h._backflipreqTxt); }},
        {"_bonuseLevelPanel", [](const UIController& h) { return bool(h._bonuseLevelPanel); }},
        {"PausePanel", [](const UIController& h) { return bool(h.PausePanel); }},
        {"_timeTxt_pause", [](const UIController& h) { return bool(h._timeTxt_pause); }},
        {"_m_SettingPanel", [](const UIController& h) { return bool(h._m_SettingPanel); }},
        {"_m_SettingPopup", [](const UIController& h) { return bool(h._m_SettingPopup); }},
        {"_m_SettingPopup_Pos", [](const UIController& h) { return bool(h._m_SettingPopup_Pos); }},
        {"Slider_sfx", [](const UIController& h) { return bool(h.Slider_sfx); }},
        {"Slider_music", [](const UIController& h) { return bool(h.Slider_music); }},
        {"img_vibrationOn", [](const UIController& h) { return bool(h.img_vibrationOn); }},
        {"_vibrationOnTxt", [](const UIController& h) { return bool(h._vibrationOnTxt); }},
        {"img_vibrationOff", [](const UIController& h) { return bool(h.img_vibrationOff); }},
        {"_vibrationOffTxt", [](const UIController& h) { return bool(h._vibrationOffTxt); }},
        {"_panelForRefillFuel", [](const UIController& h) { return bool(h._panelForRefillFuel); }},
        {"VideoNotAvalible", [](const UIController& h) { return bool(h.VideoNotAvalible); }},
        {"go_RestartPanel", [](const UIController& h) { return bool(h.go_RestartPanel); }},
        {"loading", [](const UIController& h) { return bool(h.loading); }},
        {"LoadingPanel2", [](const UIController& h) { return bool(h.LoadingPanel2); }},
        {"_img_loading_Filled", [](const UIController& h) { return bool(h._img_loading_Filled); }},
        {"LevelCompleteP", [](const UIController& h) { return bool(h.LevelCompleteP); }},
        {"txt_lvlComplete_LvlNo", [](const UIController& h) { return bool(h.txt_lvlComplete_LvlNo); }},
        {"_txt_levelComplete_lvlCoins",
         [](const UIController& h) { return bool(h._txt_levelComplete_lvlCoins); }},
        {"txt_lvlComplete_FrontFlip",
         [](const UIController& h) { return bool(h.txt_lvlComplete_FrontFlip); }},
        {"txt_lvlComplete_FrontFlip_coins",
         [](const UIController& h) { return bool(h.txt_lvlComplete_FrontFlip_coins); }},
        {"txt_lvlComplete_BackFlip", [](const UIController& h) { return bool(h.txt_lvlComplete_BackFlip); }},
        {"txt_lvlComplete_BackFlip_coins",
         [](const UIController& h) { return bool(h.txt_lvlComplete_BackFlip_coins); }},
        {"txt_lvlComplete_time", [](const UIController& h) { return bool(h.txt_lvlComplete_time); }},
        {"txt_lvlComplete_time_coins",
         [](const UIController& h) { return bool(h.txt_lvlComplete_time_coins); }},
        {"txt_lvlComplete_TotalCoins",
         [](const UIController& h) { return bool(h.txt_lvlComplete_TotalCoins); }},
        {"txt_lvlComplete_TotalCoins2xtxt",
         [](const UIController& h) { return bool(h.txt_lvlComplete_TotalCoins2xtxt); }},
        {"_collectedCoinsTxt", [](const UIController& h) { return bool(h._collectedCoinsTxt); }},
        {"_collectedDiamondTxt", [](const UIController& h) { return bool(h._collectedDiamondTxt); }},
        {"_lvlCompleteBtns", [](const UIController& h) { return !h._lvlCompleteBtns.empty(); }},
        {"_go_lvl_complete_restartBtn",
         [](const UIController& h) { return bool(h._go_lvl_complete_restartBtn); }},
        {"_go_lvl_complete_loadNExtLvlbtn",
         [](const UIController& h) { return bool(h._go_lvl_complete_loadNExtLvlbtn); }},
        {"_restartBtns", [](const UIController& h) { return !h._restartBtns.empty(); }},
        {"_nextBtns", [](const UIController& h) { return !h._nextBtns.empty(); }},
        {"_levelComplete2XallCoins", [](const UIController& h) { return bool(h._levelComplete2XallCoins); }},
        {"_go_claim_2x_btn", [](const UIController& h) { return bool(h._go_claim_2x_btn); }},
        {"_confettiGo", [](const UIController& h) { return bool(h._confettiGo); }},
        {"LevelFailedP", [](const UIController& h) { return bool(h.LevelFailedP); }},
        {"revivebtn", [](const UIController& h) { return bool(h.revivebtn); }},
        {"_reloadAndmenubtn", [](const UIController& h) { return bool(h._reloadAndmenubtn); }},
        {"BonuseLevelComplete_Panel",
         [](const UIController& h) { return bool(h.BonuseLevelComplete_Panel); }},
        {"LevelCoins", [](const UIController& h) { return bool(h.LevelCoins); }},
        {"go_rateUs", [](const UIController& h) { return bool(h.go_rateUs); }},
    };
    // EXPECT rather than ASSERT lets the loop go on, so one run names all the fields that are
    // missing.
    for (const Field& f : fields) {
        EXPECT_TRUE(f.set(hud())) << f.name;
        // Objects carry the field's name, so the scene reads like the design; lists hold several.
        const std::string name = f.name;
        // These fields hold several objects, so no single object has to bear the field's name. A
        // list field added to the table must be added here too, unless an object carries its name.
        const bool list = name == "_Lst_img_Counting" || name == "_tutorialimages" ||
                          name == "_lvlCompleteBtns" || name == "_restartBtns" || name == "_nextBtns" ||
                          name == "txt_CoinsNo" || name == "txt_DiamondsNo";
        if (!list) {
            // The search covers all depths below the canvas, so an element may move to another
            // panel without breaking the test, but may not be renamed. It has to reach panels that
            // are switched off, as many of these are at the start.
            EXPECT_NE(refs_.canvas->findDescendant(name), nullptr) << name;
        }
    }
    // A sprite that could not be found leaves its field set, so the log is the place where it
    // shows.
    EXPECT_FALSE(logContains("No UI sprite"));
}

// What the controller relies on about the tree's shape: parents that are panels, hint children, and
// what starts shown.
TEST_F(HudBuilderTest, TreeHasTheShapeTheControllerReliesOn) {
    build();
    // The countdown and clock panels are the labels' parents.
    EXPECT_EQ(hud()._txt_countDown->entity().parent()->name(), "CountDownPanel");
    // The number image and the countdown label share one panel, so hiding that panel hides both.
    EXPECT_EQ(hud()._countImg->entity().parent()->name(), "CountDownPanel");
    EXPECT_EQ(hud()._GP_timer->entity().parent()->name(), "ClockPanel");
    // The accelerator's hint image sits on its parent and starts off; the pedals' hints follow child 0.
    auto* hint = hud().GasBtn->parent()->getComponent<engine::UiImage>();
    // Stops here if the parent has no image, since the next line dereferences it.
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->enabled());
    // Two children are the least that leave one hint after child 0.
    for (engine::Entity* pedal : {hud().GasBtn.get(), hud().Breakbtn.get()}) {
        EXPECT_GE(pedal->childCount(), 2u) << pedal->name();
    }
    // The rotate buttons have the same number of children, all hints.
    EXPECT_GT(hud().LeftButton->childCount(), 0u);
    // With equal counts, an index valid for one button's hints is valid for the other's.
    EXPECT_EQ(hud().LeftButton->childCount(), hud().RightButton->childCount());
    // The countdown sprites in the order 1, 2, 3, GO.
    const char* order[] = {"count_1", "count_2", "count_3", "count_go"};
    // The position in the list matters: index 0 must be the 1 and index 3 the GO, or the count
    // would show the wrong picture.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(hud()._Lst_img_Counting[i], engine::UiArt::sprite(order[i])) << i;
    }
    // The settings box waits off screen and drops to a shown position on the same parent.
    EXPECT_EQ(hud()._m_SettingPopup->parent(), hud()._m_SettingPopup_Pos->parent());
    // Half of the 1080 high layout is 540, so a y above that puts the box's position beyond the
    // top edge when measured from the centre.
    EXPECT_GT(hud()._m_SettingPopup->getComponent<engine::UiRect>()->anchoredPosition().y, 1080.0f * 0.5f);
    // These three are switched off on the component, not on the entity, so the object can be
    // active while its animation, text or button is idle.
    EXPECT_FALSE(hud()._Nosanimation->enabled());
    EXPECT_FALSE(hud()._txt_FlipTxt->enabled());
    EXPECT_FALSE(hud().revivebtn->interactable);

    // Pairs an entity with the state it must have right after the build, before the controller has
    // done anything.
    struct Shown {
        engine::Entity* go;
        bool active;
    };
    // The check reads the entity's own flag, not that of its parents: a panel marked true here
    // would still be invisible below a hidden one. Labels and sliders are listed through their
    // entity or its parent, depending on which of them is switched.
    for (const Shown& s : {Shown{hud().InGameUI.get(), true},
                           {hud()._txt_countDown->entity().parent(), true},
                           {&hud()._countImg->entity(), false},
                           {hud()._GP_timer->entity().parent(), false},
                           {&hud()._playerSlider->entity(), false},
                           {&hud()._enemySlider->entity(), false},
                           {refs_.playerSliderBg.get(), false},
                           {hud().wrongDirectionP.get(), false},
                           {hud().PausePanel.get(), false},
                           {&hud()._m_SettingPanel->entity(), false},
                           {hud().challengePopup.get(), false},
                           {hud()._panelForRefillFuel.get(), false},
                           {hud().LevelCompleteP.get(), false},
                           {hud().LevelFailedP.get(), false},
                           {hud()._reloadAndmenubtn.get(), false},
                           {hud()._confettiGo.get(), false},
                           {hud().loading.get(), false},
                           {hud().LoadingPanel2.get(), false},
                           {refs_.PowerSlider.get(), false},
                           {refs_.TutorialText.get(), true},
                           {refs_.fadePanel.get(), false}}) {
        // A null entry ends the test here instead of crashing on the next line.
        ASSERT_NE(s.go, nullptr);
        EXPECT_EQ(s.go->activeSelf(), s.active) << s.go->name();
    }
}

TEST_F(HudBuilderTest, RefsHandOverThePiecesOtherBuildersNeed) {
    build();
    // The count is an ASSERT because the loop below would pass without a word on an empty list.
    ASSERT_EQ(refs_.stars.size(), 3u);
    for (const auto& star : refs_.stars) {
        EXPECT_TRUE(star);
    }
    EXPECT_TRUE(refs_.canvas->getComponent<engine::Canvas>());
    EXPECT_TRUE(refs_.fuelSlider);
    ASSERT_TRUE(refs_.healthFill);
    // The bar shows health by how much of the image is filled, which needs the Filled type.
    EXPECT_EQ(refs_.healthFill->type, engine::UiImage::Type::Filled);
    // The slingshot finds its slider among the meter's children.
    ASSERT_TRUE(refs_.PowerSlider && refs_.pullPower);
    // PowerSlider is the entity of the whole meter and pullPower the slider component inside it.
    // The flag lets the search look into inactive objects, which is needed because the meter
    // starts switched off.
    EXPECT_EQ(refs_.PowerSlider->getComponentInChildren<engine::Slider>(true), refs_.pullPower.get());
    // Pull strength is therefore handed over on a scale that ends at 100, not at 1.
    EXPECT_FLOAT_EQ(refs_.pullPower->maxValue(), 100.0f);
    EXPECT_TRUE(refs_.fillImage && refs_.PowerText && refs_.TutorialText && refs_.HandImage);
    EXPECT_TRUE(refs_.levelFaild && refs_.gameOver && refs_.playerSliderBg);
}

// A button nobody listens to is a dead end on a panel.
TEST_F(HudBuilderTest, EveryButtonIsBound) {
    build();
    int buttons = 0;
    // The flag includes buttons on hidden panels, which is where most dead ends would go
    // unnoticed.
    for (engine::Button* b : refs_.canvas->getComponentsInChildren<engine::Button>(true)) {
        const std::string& name = b->entity().name();
        // Driving buttons can react to the press itself and menu buttons to the finished click, so
        // a listener on either event is enough.
        const std::size_t listeners = b->onClick.listenerCount() + b->onPointerDownEvent.listenerCount();
        EXPECT_GT(listeners, 0u) << name << " under " << b->entity().parent()->name();
        ++buttons;
    }
    // Guards the loop above: if the search found no buttons, it would check nothing and pass.
    EXPECT_GT(buttons, 20);
    for (engine::Slider* s : {hud().Slider_sfx.get(), hud().Slider_music.get()}) {
        // Exactly one listener: none would leave the slider without effect, and two would handle
        // each change twice.
        EXPECT_EQ(s->onValueChanged.listenerCount(), 1u) << s->entity().name();
    }
}

// The comparisons are strict, so rectangles that merely touch do not overlap: spans of 0 to 10 and
// 10 to 20 fail at 10 < 10. Both axes must overlap for the result to be true.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// The parameter is the screen's width and height in pixels. Deriving from the fixture brings its
// helpers, but does not run its tests again for each size.
class HudAspectTest : public HudBuilderTest, public testing::WithParamInterface<std::pair<int, int>> {};

// A finger on any driving button lands on that button, on wide and square-ish screens, with nothing
// drawn over it taking the press, and the press and release both reach the button's listeners.
TEST_P(HudAspectTest, DrivingButtonsTakeTheFingerOnScreen) {
    const auto [w, h] = GetParam();
    // Has to come before build, so that the HUD is made and laid out for the screen under test.
    engine::Device::current().setScreenSize(w, h);
    build();
    // Collects the rectangles seen so far. Each button is compared with the earlier ones, so six
    // buttons give 15 pairs and none is compared with itself.
    std::vector<engine::Rect> placed;
    for (engine::Entity* b : {refs_.gas.get(), refs_.brake.get(), refs_.boost.get(), refs_.left.get(),
                              refs_.right.get(), hud().PauseButton.get()}) {
        SCOPED_TRACE(b->name());
        // Measured in screen pixels, so it can be held against the parameter's width and height
        // directly.
        const engine::Rect r = screenRect(*b);
        EXPECT_GE(r.x, 0.0f);
        EXPECT_GE(r.y, 0.0f);
        EXPECT_LE(r.xMax(), static_cast<float>(w));
        EXPECT_LE(r.yMax(), static_cast<float>(h));
        for (const engine::Rect& other : placed) {
            EXPECT_FALSE(overlap(r, other));
        }
        placed.push_back(r);
        // The hit test must return the button's own entity; a label, glow or panel that took the
        // press in its place would come back here instead.
        EXPECT_EQ(ui().events().pressTargetAt(centre(*b)), b);

        auto* button = b->getComponent<engine::Button>();
        // The builder bound the hold or the tap before these.
        EXPECT_GE(button->onPointerDownEvent.listenerCount() + button->onClick.listenerCount(), 1u);
        // Counters for this button alone; the listeners below are added beside the builder's and
        // replace none of them.
        int downs = 0;
        int ups = 0;
        button->onPointerDownEvent.addListener([&downs] { ++downs; });
        button->onPointerUpEvent.addListener([&ups] { ++ups; });
        // Press and release use the same pointer id, 3, so they count as one finger. Each is
        // followed by a step, so the press is handled in a frame of its own before the release
        // arrives.
        ui().events().submit(3, centre(*b), engine::PointerPhase::Began);
        step();
        ui().events().submit(3, centre(*b), engine::PointerPhase::Ended);
        step();
        // Exactly one of each: a lost release would leave a pedal held down, and a doubled press
        // would act twice.
        EXPECT_EQ(downs, 1);
        EXPECT_EQ(ups, 1);
    }
}

// The shapes are 16:9, 4:3, 16:9 on a smaller screen and 20:9. The third has the ratio of the
// first, so a failure there alone points to scaling rather than to the shape.
INSTANTIATE_TEST_SUITE_P(Screens, HudAspectTest,
                         testing::Values(std::pair{1920, 1080}, std::pair{1440, 1080}, std::pair{1280, 720},
                                         std::pair{2400, 1080}));

// Has just the four members the hook fills in. The hook is a template on the component type, so
// these names are part of its contract: a component without one of them does not compile with it.
struct FakeWrongDirection : engine::Component {
    engine::Ref<engine::UiRect> sign;
    engine::Ref<engine::UiRect> signText;
    engine::Vector2 Leftobject;
    engine::Vector2 Rightobject;
};

// The hook works on refs_.wrongDirection, so the HUD must be built first. It returns the component
// it wired, which must sit on the very entity the controller shows and hides as wrongDirectionP.
TEST_F(HudBuilderTest, WrongDirectionHookHandsTheSignItsPiecesAndSlideEnds) {
    build();
    auto& anim = game::HudBuilder::wireWrongDirection<FakeWrongDirection>(refs_.wrongDirection);
    EXPECT_EQ(&anim.entity(), hud().wrongDirectionP.get());
    // The names tell the two pieces apart; both have the same type, so swapping them would
    // compile.
    EXPECT_EQ(anim.sign->entity().name(), "sign");
    EXPECT_EQ(anim.signText->entity().name(), "signText");
    // Off screen on either side, the sign level with the centre and the text on its line below.
    EXPECT_LT(anim.Leftobject.x, -1920.0f * 0.5f);
    // Half of the 1920 wide layout is 960, so an x beyond 960 on either side of the centre lies
    // past the edge.
    EXPECT_GT(anim.Rightobject.x, 1920.0f * 0.5f);
    EXPECT_FLOAT_EQ(anim.Leftobject.y, 0.0f);
    EXPECT_FLOAT_EQ(anim.Rightobject.y, -172.0f);
    // The pieces start where they slide in from.
    EXPECT_EQ(anim.sign->anchoredPosition(), anim.Leftobject);
    // The sign waits at the left end and the text at the right, so they come in from opposite
    // sides. Starting anywhere else, they would jump when the slide begins.
    EXPECT_EQ(anim.signText->anchoredPosition(), anim.Rightobject);
}

} // namespace
