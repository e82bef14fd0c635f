/*
 * Offers a daily gift, pays it once or doubled, and otherwise shows the time left until the next.
 * OnEnable leads to DailyGiftAvail, which grants a new gift when a whole day has passed, offers a
 * stored unclaimed one again, or starts the countdown. The grant time, calendar day, pending gift
 * and last collected gift live in the preferences, so an offer outlasts the panel. rewaredReady_
 * guards both ways of paying: Rewared sets it and recordClaim clears it, so one offer pays once.
 */
#include "game/rewards/DailyRewared.h"

#include "engine/core/ClassState.h"
#include "engine/core/Entity.h"
#include "engine/platform/Preferences.h"
#include "engine/routine/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/util/Clock.h"
#include "engine/util/ClockText.h"
#include "engine/util/Log.h"
#include "game/ads/AdsManager.h"
#include "game/data/GameEconomy.h"
#include "game/menu/M_MenuController.h"
#include "game/menu/M_ShopManager.h"
#include "game/rewards/CoinFly.h"
#include "game/rewards/RewardHandler.h"
#include "game/vehicle/SoundManager.h"

#include <algorithm>

namespace game {

namespace {

const bool kRegistered = (engine::ClassState::registerReset(&DailyRewared::resetClassState), true);
constexpr int kGifts = 7;
constexpr int kAvailableMark = 2;
constexpr int kCollectedMark = 4;
constexpr float kLabelSpeed = 2.0f;
constexpr int kCoinWaves = 20;
constexpr int kCoinsPerWave = 6;

engine::Preferences& prefs() {
    return engine::Preferences::current();
}

engine::DateTime now() {
    return engine::Clock::current().now();
}

} // namespace

void DailyRewared::resetClassState() {
    claims = 0;
}

void DailyRewared::OnEnable() {
    // Cleared first because DailyGiftAvail reads it after GetYourGift to learn whether a gift was
    // really offered.
    rewaredReady_ = false;
    setButtons(false);
    DailyGiftAvail();
}

void DailyRewared::OnDisable() {
    showtimeCoroutin_ = {};
}

// A missing or unreadable time falls back to a date far in the past, so the first opening counts
// as overdue instead of starting a day's wait.
engine::DateTime DailyRewared::lastGrant() const {
    static const engine::DateTime longAgo = *engine::DateTime::fromParts(2019, 6, 12, 18, 32, 0);
    const std::string stored = prefs().getString(str_PreviousAvailedTime, "");
    if (stored.empty()) {
        return longAgo;
    }
    const auto parsed = engine::DateTime::parseCulture(stored);
    if (!parsed) {
        engine::Log::error(str_PreviousAvailedTime + ": unreadable time '" + stored +
                           "', counted as missing");
        return longAgo;
    }
    return *parsed;
}

bool DailyRewared::giftDue() const {
    return (now() - lastGrant()).days() > 0 || prefs().getInt(collectRewareddPRef, 0) > 0;
}

void DailyRewared::DailyGiftAvail() {
    travelTime_ = now() - lastGrant();
    // Whole days only; a clock set back before the last grant gives none until it passes it by a day.
    Days_ = travelTime_.days();
    if (Days_ > 0) {
        GetYourGift(static_cast<int>(Days_));
        // The calendar rules that only count days leave nothing to claim: the countdown shows.
        if (rewaredReady_) {
            claimbtn_ = true;
            setButtons(true);
            if (engine::Text* t = remainingTimetxt.get()) {
                t->setText("Collect You Rewared");
            }
            return;
        }
    }
    // The grant time is stored when a gift is offered, not when it is claimed, so an unclaimed
    // gift is found again through this number. The range check keeps Rewared's argument within 1
    // to 7.
    const int pending = prefs().getInt(collectRewareddPRef, 0);
    if (pending >= 1 && pending <= kGifts) {
        Rewared(pending);
        return;
    }
    startCountdown();
    const int last = prefs().getInt(m_pref_LastCollectedGift, 1);
    marks(last, false);
    engine::Log::info("laST COLLECTED rEWARED IS : " + std::to_string(last));
}

// Advances the stored calendar day and restarts the waiting period; only the kCalendar rule also
// picks a gift. Missed days move the calendar on as well: stored day 3 with 1 day passed gives
// gift 4, with 2 days passed gift 5. An earlier gift that is still unclaimed is replaced by the
// new one.
void DailyRewared::GetYourGift(int days) {
    // Has to be read before the new time is stored under the same key below.
    const bool first = prefs().getString(str_PreviousAvailedTime, "").empty() ||
                       !engine::DateTime::parseCulture(prefs().getString(str_PreviousAvailedTime, ""));
    const int d = prefs().getInt(DaysPref, 1);
    int gift = 0;
    if (DailyRewardPAttern == kCalendar) {
        // Checked ahead of the sum, because the fallback date makes days very large and the sum
        // would pick gift 7.
        if (first) {
            gift = 1;
            prefs().setInt(DaysPref, 1);
        } else if (days + d >= kGifts + 1) {
            gift = kGifts;
            prefs().setInt(DaysPref, 1);
        } else {
            const int n = std::clamp(days + d, 0, kGifts);
            // Gift 7 stores 0, so one day later 0 + 1 leads back to gift 1.
            prefs().setInt(DaysPref, n >= kGifts ? 0 : n);
            gift = n;
        }
    } else if (DailyRewardPAttern == 0) {
        prefs().setInt(DaysPref, d >= kGifts ? 1 : d + 1);
    } else {
        const int n = days + d;
        prefs().setInt(DaysPref, n >= kGifts + 1 ? n % kGifts : n);
    }
    prefs().setString(str_PreviousAvailedTime, now().cultureText());
    playTap();
    if (gift >= 1) {
        Rewared(gift);
    }
}

// Puts gift n on offer. n must be 1 or more, as n - 1 is the list index; a number beyond the gift
// list leaves the quantity text as it was.
void DailyRewared::Rewared(int n) {
    rewaredNo_ = n;
    prefs().setInt(collectRewareddPRef, n);
    // For n = 4 the first three panels get the collected mark.
    marks(n - 1, n == 1);
    setButtons(true);
    rewaredReady_ = true;
    const auto& gifts = Economy ? Economy->daily_Rewards : GameEconomy::shared().daily_Rewards;
    if (engine::Text* t = txt_rewaredquantity.get(); t && static_cast<std::size_t>(n) <= gifts.size()) {
        t->setText(std::to_string(gifts[static_cast<std::size_t>(n - 1)].Coins));
    }
    stopCountdown();
}

void DailyRewared::ClaimRewared() {
    const bool allowed = claimbtn_ || (Claimbtn && Claimbtn->interactable);
    // Nothing on offer pays nothing, however the button was reached.
    if (!allowed || !rewaredReady_) {
        return;
    }
    claimbtn_ = false;
    setButtons(false);
    const auto& gifts = Economy ? Economy->daily_Rewards : GameEconomy::shared().daily_Rewards;
    if (M_ShopManager* shop = Shop.get(); shop && static_cast<std::size_t>(rewaredNo_) <= gifts.size()) {
        const DailyReward& g = gifts[static_cast<std::size_t>(rewaredNo_ - 1)];
        shop->UpdateCurrency(g.Coins, g.Gems, kLabelSpeed);
    }
    recordClaim();
    playCoins();
    CallAnim();
}

// Pays nothing itself and leaves the offer standing, so the gift can still be claimed if the video
// is never completed.
void DailyRewared::Claim2X() {
    if (!rewaredReady_) {
        return;
    }
    // The kind of reward is set before the video is requested, because RewardedVideoComplete later
    // hands over to RewardHandler without naming it.
    if (RewardHandler* rewards = RewardHandler::instance.get()) {
        rewards->rewardedVideoType = RewardedVideoType::Claim2Xrewared;
    }
    if (AdsManager* ads = AdsManager::Instance.get()) {
        ads->CallRewardedAd(*this);
    }
}

void DailyRewared::RewardedVideoComplete() {
    if (RewardHandler* rewards = RewardHandler::instance.get()) {
        rewards->RewardedAdCompletedCallback();
    }
}

void DailyRewared::Claim2XrewaredSucces() {
    // Asked again here because the gift may have been claimed by the plain button since the video
    // was requested.
    if (!rewaredReady_) {
        return;
    }
    const auto& gifts = Economy ? Economy->daily_Rewards : GameEconomy::shared().daily_Rewards;
    if (static_cast<std::size_t>(rewaredNo_) <= gifts.size()) {
        const DailyReward& g = gifts[static_cast<std::size_t>(rewaredNo_ - 1)];
        if (M_ShopManager* shop = Shop.get()) {
            shop->UpdateCurrency(2 * g.Coins, 2 * g.Gems, kLabelSpeed);
        }
        if (engine::Text* t = txt_rewaredquantity.get()) {
            t->setText(std::to_string(2 * g.Coins));
        }
    }
    claimbtn_ = false;
    setButtons(false);
    playCoins();
    recordClaim();
}

// Ends the offer after payment. Clearing the pending number is what keeps the same gift from being
// offered again at the next opening.
void DailyRewared::recordClaim() {
    prefs().setInt(m_pref_LastCollectedGift, rewaredNo_);
    if (rewaredNo_ >= 1 && static_cast<std::size_t>(rewaredNo_) <= dailyPanels.size()) {
        if (engine::Entity* p = dailyPanels[static_cast<std::size_t>(rewaredNo_ - 1)].get()) {
            engine::setActive(p->child(kCollectedMark), true);
        }
    }
    engine::Log::info("Daily gift " + std::to_string(rewaredNo_) + " claimed");
    ++claims;
    rewaredReady_ = false;
    startCountdown();
    prefs().setInt(collectRewareddPRef, 0);
}

void DailyRewared::CallAnim() {
    if (M_MenuController* menu = M_MenuController::_instance.get()) {
        menu->CloseDailyRewaredPanel();
    }
    // The menu owns the coins' parent, which stays up after the panel has gone.
    if (M_MenuController* menu = M_MenuController::_instance.get()) {
        menu->startRoutine(coinAnimation());
    }
}

engine::Routine DailyRewared::coinAnimation() {
    // The coroutine holds its own CoinFly with the default half-second flight; 20 waves, 0.1 s
    // apart, spread 120 coins over about 2 s.
    CoinFly fly{coin, dailyRewardParent, coinsFinalPos, {-300, -200}, {300, 200}};
    for (int wave = 0; wave < kCoinWaves; ++wave) {
        fly.wave(kCoinsPerWave);
        co_await engine::WaitForSecondsRealtime(0.1f);
    }
}

void DailyRewared::CloseRewaredPopup() {
    playTap();
    stopCountdown();
    if (M_MenuController* menu = M_MenuController::_instance.get()) {
        menu->CloseDailyRewaredPanel();
    } else {
        entity().setActive(false);
    }
}

void DailyRewared::ButtonsSetting() {
    marks(0, prefs().getString(str_PreviousAvailedTime, "").empty());
}

void DailyRewared::setButtons(bool on) {
    for (const auto& b : {Claimbtn, Claim2Xbtn}) {
        if (engine::Button* button = b.get()) {
            button->interactable = on;
        }
    }
}

// collectedBelow is a count from the first panel, so 0 clears the collected marks. Empty panel
// refs are skipped without shifting the places of the others.
void DailyRewared::marks(int collectedBelow, bool firstAvailable) {
    for (std::size_t i = 0; i < dailyPanels.size(); ++i) {
        engine::Entity* p = dailyPanels[i].get();
        if (!p) {
            continue;
        }
        engine::setActive(p->child(kAvailableMark), i == 0 && firstAvailable);
        engine::setActive(p->child(kCollectedMark), static_cast<int>(i) < collectedBelow);
    }
}

void DailyRewared::startCountdown() {
    stopCountdown();
    showtimeCoroutin_ = startRoutine(countdown());
}

void DailyRewared::stopCountdown() {
    if (showtimeCoroutin_.valid()) {
        stopRoutine(showtimeCoroutin_);
        showtimeCoroutin_ = {};
    }
}

engine::Routine DailyRewared::countdown() {
    for (;;) {
        travelTime_ = now() - lastGrant();
        if (travelTime_.totalSeconds() >= iDayDurationInSeconds) {
            // The day has come while the panel is open: the next gift is offered.
            showtimeCoroutin_ = {};
            // GetYourGift can reach stopCountdown through Rewared. With the handle already
            // emptied, that call finds nothing to stop and this coroutine runs on to its own end.
            GetYourGift(travelTime_.days());
            claimbtn_ = true;
            co_return;
        }
        // With the default day length, one hour after the grant leaves 86400 - 3600 = 82800
        // seconds.
        const double left = iDayDurationInSeconds - travelTime_.totalSeconds();
        if (engine::Text* t = remainingTimetxt.get()) {
            t->setText(engine::clockText(engine::TimeSpan::fromSeconds(left)));
        }
        co_await engine::WaitForSecondsRealtime(1.0f);
    }
}

void DailyRewared::playTap() const {
    if (SoundManager* sm = SoundManager::_instance.get()) {
        sm->PlayButtonTapSound();
    }
}

void DailyRewared::playCoins() const {
    if (SoundManager* sm = SoundManager::_instance.get()) {
        sm->CollectLotOfCoinsSound();
    }
}

} // namespace game
