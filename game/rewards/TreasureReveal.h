#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class Entity;
class Text;
class UiImage;
class UiRect;
} // namespace engine

namespace game {

class Card;
class CameraRaycast;
class CardsConfig;
class ChestMotion;
class TreasureManager;

/// The reveal of an opened chest on the treasure stage: draws its cards, opens the chest on a tap and
/// shows one card per opening (or, tapped fast, one per tap), crediting each card once.
class TreasureReveal : public engine::Component {
public:
    /// Cards whose rewards were credited in this process.
    static inline int cardsRevealed = 0;
    static void resetClassState();

    engine::Ref<TreasureManager> manager;
    /// The counts the cards add to; the shared content's unless a test gives its own.
    CardsConfig* cardsConfig = nullptr;
    /// Makes a card of drawn kind 1 (car), 2 (upgrade) or 3 (coin) under the parent, hidden.
    std::function<Card&(engine::Entity& parent, int drawn)> cardTemplate;
    /// Gives the stage's chest the colours of a kind.
    std::function<void(engine::Entity& chest, int kind)> paintChest;

    engine::Ref<engine::Entity> CardsParent;
    engine::Ref<engine::Entity> CardsPanel;
    engine::Ref<engine::UiImage> CardsPanelBG;
    engine::Ref<engine::Text> RemainingCardsTxt;
    engine::Ref<engine::Text> WonCardText;
    engine::Ref<engine::UiRect> WonCardParent;
    engine::Vector2 WonCardPos{0, -330};
    std::vector<engine::Ref<engine::Entity>> CardsConfetti;
    engine::Ref<engine::Entity> RainbowConfetti;
    engine::Ref<engine::Entity> whiteRays;
    engine::Ref<engine::Entity> ShineSprite;
    engine::Ref<engine::Entity> TAPTxt;
    engine::Ref<engine::Entity> Chest;
    engine::Ref<ChestMotion> ChestAnimator;
    engine::Ref<CameraRaycast> cameraRay;
    engine::Ref<engine::AudioSource> TaudioSource;
    std::shared_ptr<const engine::AudioClip> boxClose;
    std::shared_ptr<const engine::AudioClip> BoxFall;
    std::shared_ptr<const engine::AudioClip> BoxOpen;
    std::shared_ptr<const engine::AudioClip> CardReveal;

    /// Draws the chest's cards and puts the chest on the stage.
    void begin(int kind);
    /// The drawn kinds (1 car, 2 upgrade, 3 coin) of the chest being revealed.
    const std::vector<int>& cardsArray() const { return cardsArray_; }
    int cardsShowingIndex() const { return cardsShowingIndex_; }
    bool AnimationPlaying() const { return AnimationPlaying_; }
    bool ShowingCardsDirect() const { return ShowingCardsDirect_; }
    bool revealing() const { return !cards_.empty(); }
    float animSpeed() const { return animSpeed_; }
    /// Coins the coin cards of this chest gave.
    int chestCoins() const { return chestCoins_; }

    void PlayChestAnimation(bool state);
    void ShowCardsDirect(bool advance);
    void ShowCard();
    /// Shows and credits every card left at once (the stage's way out).
    void ShowAllCards();
    /// Credits every card of the chest not credited yet, as the app goes away in the middle of a reveal:
    /// the chest has left its slot, so its cards would be lost with it.
    void creditRemaining();

    void UpdateCarData(Card& card);
    void UpdateCoinData(Card& card);
    void UpdateCarUpgradeData(Card& card);

private:
    void assignCards(int kind);
    void UpdateCardText(int i);
    void changeWonCardText(const std::string& text);
    void rewarded(Card& card);
    void showTreasureBox();
    void finish();
    void play(const std::shared_ptr<const engine::AudioClip>& clip) const;
    CardsConfig& config() const;
    Card* cardAt(int i) const;
    engine::Routine showCardRoutine();
    engine::Routine afterReward(engine::Ref<Card> card);
    engine::Routine finishRoutine();

    std::vector<int> cardsArray_;
    std::vector<engine::Ref<Card>> cards_;
    int kind_ = 0;
    int chestCoins_ = 0;
    int cardsShowingIndex_ = 0;
    bool invoked_ = false;
    float animSpeed_ = 1.0f;
    bool AnimationPlaying_ = false;
    bool ShowingCardsDirect_ = false;
};

} // namespace game
