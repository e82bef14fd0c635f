#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/util/DateTime.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Entity;
class Sprite;
class Text;
class UiImage;
} // namespace engine

namespace game {

struct TreasureChest;
struct TreasureContent;
class DailyRewardCoins;
class TreasureReveal;
class TreasureTutorial;

/// The three chest slots and the main slot where one chest at a time opens on a real-time timer kept
/// across quits. Lives for the whole process: the first one is kept, any later copy removes itself.
class TreasureManager : public engine::Component {
public:
    static inline engine::Ref<TreasureManager> instance;
    /// Taps on the chest are taken.
    static inline bool click = true;
    /// A chest has been given in this app run.
    static inline bool treasureAssigned = false;
    static void resetClassState();

    static constexpr int kSlots = 3;
    /// The opening time the first slot's Common chest shows (and, from 4 s, takes) after level 1.
    static constexpr double kFirstChestSeconds = 4.0;
    static constexpr const char* kReminderChannel = "reminder_channel1";
    static constexpr const char* LastRewardTime = "LastRewardTime";
    /// When the main slot's chest becomes ready, round-trip text: with "LastRewardTime" it rebuilds
    /// the timer after a quit without restarting or shortening it.
    static constexpr const char* RewardTimeKey = "MainSlotRewardTime";

    /// "Slot" + n, "Slot" + n + "Treasure".
    static std::string slotKey(int n);
    static std::string slotTreasureKey(int n);

    /// The chests and cards; the shared content unless a test gives its own.
    const TreasureContent* content = nullptr;

    engine::Ref<engine::Entity> TreasurePanel;
    engine::Ref<engine::Entity> TreasureCamera;
    std::array<engine::Ref<engine::Button>, kSlots> TreasureButtons;
    std::array<engine::Ref<engine::Text>, kSlots> TreasureTimeTxt;
    std::array<engine::Ref<engine::Entity>, kSlots> ChestParent;
    engine::Ref<engine::Entity> MainSlotGB;
    engine::Ref<engine::Text> TimeUI;
    engine::Ref<engine::Entity> RevealButton;
    engine::Ref<engine::Entity> TreasureRewardedPanel;
    engine::Ref<engine::Text> TreasureRewardedText;
    engine::Ref<engine::UiImage> TreasureRewardedImg;
    /// One picture per kind, in kind order.
    std::vector<std::shared_ptr<engine::Sprite>> TreasureChestSprites;
    engine::Ref<engine::Entity> AllSlotsOccupiedPanel;
    engine::Ref<TreasureTutorial> tutorial;
    /// The 3D stage, a root of its own kept (or dropped) with the manager.
    engine::Ref<engine::Entity> stage;
    /// Where a reminder shows when no desktop service takes it.
    engine::Ref<engine::Entity> ReminderToast;
    engine::Ref<engine::Text> ReminderToastText;
    /// The chest coins on the panel, counting up by what a chest just gave.
    engine::Ref<DailyRewardCoins> coinsWon;
    engine::Ref<TreasureReveal> reveal;
    /// Makes a kind's chest under a slot holder; the slot keeps it as its child 1.
    std::function<engine::Entity&(engine::Entity& parent, int kind)> chestTemplate;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    /// The level's chest: Common after level 1, else Epic; one per app run.
    void assignTreasure();
    /// A chest of `kind` into the first empty slot; nothing (logged) when every slot is full.
    void assignTreasure(int kind);
    /// The award popup of the last given chest.
    void ShowTreasureRewardedPanel();
    void HideTreasureRewardedPanel();
    void ShowAllSlotsOccupiedPanel();
    void HideAllSlotsOccupiedPanel();
    void showTreasurePanel();
    void hideTreasurePanel();
    /// Starts opening the chest of slot `n`; one chest opens at a time.
    void moveToMainSlot(int n);
    /// Opens the ready chest of the main slot.
    void OnMainTreasureButton();
    /// Called by the reveal after the last card: the main slot is empty again.
    void animateToTreasurePanel();

    bool AllSlotsFilled() const;
    /// The first empty slot, or -1.
    int ReturnEmptySlot() const;

    int treasure = 0;
    bool readyToClaim() const { return readyToClaim_; }
    bool inProgress() const { return inProgress_; }
    /// Kinds of the three slots (0 empty) and of the main slot.
    std::array<std::int32_t, kSlots> slotKinds() const { return treasureData_; }
    int mainSlotKind() const;
    engine::DateTime RewardTime() const { return rewardTime_; }
    /// The treasure clock: device time when the timer starts, then real frame time.
    engine::DateTime now() const { return now_; }
    /// Time left on the main slot's chest (zero when ready).
    engine::TimeSpan remaining() const;

private:
    const TreasureContent& chests() const;
    const TreasureChest* kindOf(int kind) const;
    void ChangeImages(int slot, int kind, bool occupied);
    void StartTimer();
    void becomeReady();
    void restoreOpening();
    void storeTimer() const;
    void showTime(engine::TimeSpan left);
    void notifyMarkers() const;
    void playTap() const;
    void scheduleReminder(const TreasureChest& chest) const;

    std::array<std::int32_t, kSlots> slotsData_{};
    std::array<std::int32_t, kSlots> treasureData_{};
    std::array<engine::Ref<engine::Entity>, kSlots> chestsSprites_;
    engine::Ref<engine::Entity> MainTreasureChest_;
    engine::TweenHandle pulse_;
    bool readyToClaim_ = false;
    bool inProgress_ = false;
    bool MainTreasureInstantiated_ = false;
    void deliverReminders();
    float sinceReminderCheck_ = 0.0f;
    engine::DateTime rewardTime_;
    engine::DateTime now_;
};

} // namespace game
