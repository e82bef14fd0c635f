/*
 * Runs the gameplay HUD as a timed slide show of fixed looks filled with sample values. build sets
 * up light, camera, a disabled UIController, the HUD and the share card, and keeps the controller
 * and the HUD's Refs in the rig. Update turns real time into a look number and calls show when
 * that number changes. show first closes the panels and resets the shared widgets, then opens what
 * the new look needs, so a panel opened by the previous look does not linger.
 */
#include "game/scenes/gameplay/HudRig.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Daylight.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RotationTweener.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiImage.h"
#include "game/ads/ShareScreenShot.h"
#include "game/level/UIController.h"
#include "game/scenes/gameplay/ShareCardBuilder.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// The values are slot numbers from 0 to 12: Update computes one from the clock, so the order here
// is the order of appearance. A look is reached when its value is below kLooks, so a new entry
// needs that count to cover it.
enum Look {
    kDriving,
    kPause,
    kComplete,
    kFailed,
    kCountdown,
    kSettings,
    kChallenge,
    kFuel,
    kBonus,
    kRate,
    kLoading,
    kWrongWay,
    kShareCard
};

// Skips a null pointer, so a label field that was left empty does not stop the rest of a look from
// being set.
void setText(engine::Text* t, const char* text) {
    if (t) {
        t->setText(text);
    }
}

} // namespace

void HudRig::build(engine::Scene& scene) {
    engine::Daylight::build(scene);
    engine::Entity& eye = scene.createObject("Main Camera");
    eye.setTag("MainCamera");
    eye.transform().setPositionAndRotation({0.0f, 2.0f, 0.0f}, engine::Quaternion::euler(-12.0f, 0.0f, 0.0f));
    eye.addComponent<engine::Camera>();

    engine::Entity& holder = scene.createObject("UIController");
    auto& hud = holder.addComponent<UIController>();
    // Idle: the rig shows the objects, the controller's own steps would move them on.
    hud.setEnabled(false);
    auto& rig = scene.createObject("HudRig").addComponent<HudRig>();
    rig.hud_ = &hud;
    rig.refs_ = HudBuilder::build(scene, hud);
    // The share card is built on the canvas that HudBuilder::build returns, so this has to come
    // after refs_ is filled.
    ShareScreenShot& share = ShareCardBuilder::build(engine::UiBuilder(*rig.refs_.canvas), hud);
    // A stand-in for the square cut of the screen: a sky over a road.
    engine::Image shot(96, 96, engine::Color::fromHex(0x6FA8E8FF));
    for (int y = 60; y < 96; ++y) {
        for (int x = 0; x < 96; ++x) {
            // The road widens with y through integer division. At y = 60 the limit is 4 / 3 = 1,
            // which leaves the single pixel x = 48; at y = 95 it is 39 / 3 = 13, which gives x
            // from 36 to 60, 25 pixels.
            shot.setPixel(x, y,
                          engine::Color::fromHex(std::abs(x - 48) < (y - 56) / 3 ? 0x4A4F5AFF : 0x58B048FF));
        }
    }
    // The image is moved into the texture, so all drawing has to be finished by here and shot must
    // not be used afterwards.
    share.ssImage->texture = std::make_shared<engine::Texture>(std::move(shot));
}

void HudRig::Update() {
    const double t = engine::Engine::current().time().realtimeSinceStartup();
    // Whole slots elapsed, wrapped by the number of looks. Four and a half slots, for instance,
    // floor to 4, the countdown look, as long as kLooks is above 4.
    const int look = static_cast<int>(std::floor(t / kSlotSeconds)) % kLooks;
    if (look != look_) {
        show(look);
    }
    // The countdown look runs through 3, 2, 1 and GO, half a second each.
    if (UIController* h = hud_.get(); h && look == kCountdown) {
        const double into = t - std::floor(t / kSlotSeconds) * kSlotSeconds;
        // At 1.2 seconds into the slot, 1.2 / 0.5 truncates to step 2, which picks sprite 0. The
        // cap at 3 holds the last sprite from 1.5 seconds until the slot ends.
        const int step = std::min(3, static_cast<int>(into / 0.5));
        static constexpr int kSprite[] = {2, 1, 0, 3};
        // The swap happens just when the step changes, and the size is reset with it so that the
        // new sprite is not squeezed into the old one's rect.
        if (h->_countImg->sprite != h->_Lst_img_Counting[kSprite[step]]) {
            h->_countImg->sprite = h->_Lst_img_Counting[kSprite[step]];
            h->_countImg->setNativeSize();
        }
    }
}

void HudRig::show(int look) {
    // Stored before the controller is checked, so with no controller Update does not call show
    // again until the next look.
    look_ = look;
    UIController* h = hud_.get();
    if (!h) {
        return;
    }
    UIController& hud = *h;
    const bool driving = look == kDriving || look == kCountdown || look == kWrongWay;
    hud.InGameUI->setActive(driving || look == kChallenge || look == kFuel);
    hud.wrongDirectionP->setActive(false);
    // Some of these may be missing, so null entries are allowed and skipped. The settings field is
    // an image, hence the step to its entity, which must itself be guarded against null.
    for (engine::Entity* panel :
         {hud.PausePanel.get(), hud.LevelCompleteP.get(), hud.LevelFailedP.get(), hud._confettiGo.get(),
          hud._m_SettingPanel ? &hud._m_SettingPanel->entity() : nullptr, hud.challengePopup.get(),
          hud._panelForRefillFuel.get(), hud.BonuseLevelComplete_Panel.get(), hud.go_rateUs.get(),
          hud.LoadingPanel2.get(),
          ShareScreenShot::instance ? ShareScreenShot::instance->SSPanel.get() : nullptr}) {
        if (panel) {
            panel->setActive(false);
        }
    }

    // The driving screen mid-run: clock, both progress bars, a flip, a fast needle and a full boost.
    hud._countDownPanel = hud._txt_countDown->entity().parent();
    hud._countDownPanel->setActive(look == kCountdown);
    hud._countImg->entity().setActive(look == kCountdown);
    // These four belong to the plain driving look. The countdown and wrong-way looks also use the
    // driving screen but keep them hidden.
    for (engine::Entity* go : {hud._GP_timer->entity().parent(), &hud._playerSlider->entity(),
                               &hud._enemySlider->entity(), refs_.playerSliderBg.get()}) {
        go->setActive(look == kDriving);
    }
    hud._playerSlider->setValue(0.62f);
    hud._enemySlider->setValue(0.48f);
    setText(hud._GP_timer.get(), "02:05");
    setText(hud._txt_FlipTxt.get(), "Front Flip");
    hud._txt_FlipTxt->setEnabled(look == kDriving);
    hud.go_SpeedMeter->transform().setLocalEulerAngles({0.0f, 0.0f, -118.0f});
    // Uses the same 118 as the needle's angle, over a half circle: 118 / 180 is about 0.66, so
    // fill and needle agree. Change both together.
    hud._img_fillBar->fillAmount = 118.0f / 180.0f;
    setText(hud._txt_Speed_MeterTxt.get(), "86.40");
    hud.go_speedMeterGlow->setActive(look == kDriving);
    hud._Nosanimation->setEnabled(look == kDriving);
    // front() needs a non-empty list, so the HUD build must have added at least one coin label and
    // one diamond label.
    setText(hud.txt_CoinsNo.front().get(), "12450");
    setText(hud.txt_DiamondsNo.front().get(), "85");
    setText(hud._LEVELnOtXT.get(), "LEVEL 5");
    refs_.healthFill->fillAmount = 0.7f;
    refs_.fuelSlider->setValue(0.45f);
    refs_.TutorialText->setActive(look == kCountdown);
    refs_.HandImage->setActive(look == kCountdown);
    refs_.PowerSlider->setActive(look == kCountdown);
    refs_.pullPower->setValue(72.0f);
    setText(refs_.PowerText.get(), "72%");

    switch (look) {
    case kPause:
        hud.PausePanel->setActive(true);
        setText(hud._timeTxt_pause.get(), "02:05:00");
        break;
    case kComplete:
        hud.LevelCompleteP->setActive(true);
        hud._confettiGo->setActive(true);
        setText(hud.txt_lvlComplete_LvlNo.get(), "5");
        setText(hud._txt_levelComplete_lvlCoins.get(), "1000");
        setText(hud.txt_lvlComplete_FrontFlip.get(), "3");
        setText(hud.txt_lvlComplete_FrontFlip_coins.get(), "150");
        setText(hud.txt_lvlComplete_BackFlip.get(), "1");
        setText(hud.txt_lvlComplete_BackFlip_coins.get(), "50");
        setText(hud.txt_lvlComplete_time.get(), "02:05");
        setText(hud.txt_lvlComplete_time_coins.get(), "25");
        // The sample figures add up: 1000 + 150 + 50 + 25 = 1225, and the doubled total below is
        // 2450.
        setText(hud.txt_lvlComplete_TotalCoins.get(), "1225");
        setText(hud.txt_lvlComplete_TotalCoins2xtxt.get(), "2450");
        setText(hud._collectedCoinsTxt.get(), "340");
        setText(hud._collectedDiamondTxt.get(), "1");
        refs_.stars.back()->setActive(false);
        break;
    case kFailed:
        hud.LevelFailedP->setActive(true);
        hud._reloadAndmenubtn->setActive(true);
        break;
    case kSettings:
        hud._m_SettingPanel->entity().setActive(true);
        hud._m_SettingPanel->setAlpha(0.4f);
        // With the controller disabled nothing slides the box in, so it is put straight at the
        // marker's position instead of staying above the screen.
        hud._m_SettingPopup->getComponent<engine::UiRect>()->setAnchoredPosition(
            hud._m_SettingPopup_Pos->getComponent<engine::UiRect>()->anchoredPosition());
        break;
    case kChallenge:
        hud.challengePopup->setActive(true);
        setText(hud._timereqTxt.get(), "01:30");
        setText(hud._FrontFlipsreqTxt.get(), "3");
        setText(hud._backflipreqTxt.get(), "2");
        break;
    case kFuel:
        hud._panelForRefillFuel->setActive(true);
        break;
    case kBonus:
        hud.BonuseLevelComplete_Panel->setActive(true);
        setText(hud.LevelCoins.get(), "480");
        break;
    case kRate:
        hud.go_rateUs->setActive(true);
        break;
    case kWrongWay:
        // Where the sign and its text come to rest once they have slid in.
        hud.wrongDirectionP->setActive(true);
        refs_.wrongDirection.sign->setAnchoredPosition({0.0f, 0.0f});
        refs_.wrongDirection.signText->setAnchoredPosition({0.0f, -172.0f});
        break;
    case kShareCard:
        if (ShareScreenShot* share = ShareScreenShot::instance.get()) {
            engine::setActive(share->SSPanel, true);
        }
        break;
    case kLoading:
        hud.LoadingPanel2->setActive(true);
        hud._img_loading_Filled->fillAmount = 0.6f;
        break;
    // The driving and countdown looks end up here, as the shared code above has already set them
    // up in full.
    default:
        break;
    }
}

} // namespace game
