#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/util/DateTime.h"
#include "engine/util/TimeSpan.h"
#include "game/ads/IRewardedVideoListener.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Button;
class Entity;
class Text;
class UiRect;
} // namespace engine

namespace game {

class GameEconomy;
class M_ShopManager;
class SoundManager;

/// The menu's seven-gift calendar: once a whole day has passed since the last gift, the next one is
/// offered, paid once by the claim button or twice after the double button's rewarded video.
class DailyRewared : public engine::Component, public IRewardedVideoListener {
public:
    /// The calendar rule of `DailyRewardPAttern` that offers gifts.
    static constexpr std::int32_t kCalendar = 2;
    /// Gifts claimed in this process.
    static inline int claims = 0;
    static void resetClassState();

    std::string str_PreviousAvailedTime = "M_time";
    std::string DaysPref = "M_Day";
    std::string collectRewareddPRef = "collectRewareddPRef";
    std::string m_pref_LastCollectedGift = "LastCollectedGift";
    std::int32_t iDayDurationInSeconds = 86400;
    std::int32_t DailyRewardPAttern = kCalendar;

    /// One panel per gift in calendar order; child 2 the "available" marker, child 4 the "collected" mark.
    std::vector<engine::Ref<engine::Entity>> dailyPanels;
    engine::Ref<engine::Button> Claimbtn;
    engine::Ref<engine::Button> Claim2Xbtn;
    engine::Ref<engine::Text> remainingTimetxt;
    engine::Ref<engine::Text> txt_rewaredquantity;
    const GameEconomy* Economy = nullptr;
    engine::Ref<M_ShopManager> Shop;
    /// The coin fly: a coin picture copied under `dailyRewardParent`, flying to `coinsFinalPos`.
    engine::Ref<engine::Entity> coin;
    engine::Ref<engine::Entity> dailyRewardParent;
    engine::Ref<engine::UiRect> coinsFinalPos;

    void OnEnable() override;
    void OnDisable() override;

    void DailyGiftAvail();
    void ClaimRewared();
    /// The double button: asks for the video whose reward is `Claim2XrewaredSucces`.
    void Claim2X();
    void Claim2XrewaredSucces();
    void RewardedVideoComplete() override;
    void CloseRewaredPopup();
    void ButtonsSetting();
    void CallAnim();

    std::int32_t rewaredNo() const { return rewaredNo_; }
    bool rewaredReady() const { return rewaredReady_; }
    /// A gift would be offered if the panel opened now.
    bool giftDue() const;

private:
    engine::DateTime lastGrant() const;
    void GetYourGift(int days);
    void Rewared(int n);
    void recordClaim();
    void setButtons(bool on);
    void marks(int collectedBelow, bool firstAvailable);
    void startCountdown();
    void stopCountdown();
    void playTap() const;
    void playCoins() const;
    engine::Routine countdown();
    engine::Routine coinAnimation();

    std::int32_t rewaredNo_ = 0;
    bool rewaredReady_ = false;
    bool claimbtn_ = true;
    engine::TimeSpan travelTime_;
    double Days_ = 0;
    engine::RoutineHandle showtimeCoroutin_;
};

} // namespace game
