/*
 * Shows the cards of an opened chest one after another and pays them out. begin draws the cards
 * and sets the stage; PlayChestAnimation then leads to ShowCard, a card is credited through one of
 * the update methods, and afterReward closes the chest so that showTreasureBox can step to the
 * next. ShowCardsDirect is the quick path and raises ShowingCardsDirect_ so that waiting routines
 * give way to it. Both paths share cards_ and cardsShowingIndex_ and end in finish, which a second
 * later has TreasureManager empty the main slot.
 */
#include "game/rewards/TreasureReveal.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ClassState.h"
#include "engine/core/Entity.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/routine/Wait.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "game/rewards/CameraRaycast.h"
#include "game/rewards/Card.h"
#include "game/rewards/CardsConfig.h"
#include "game/rewards/ChestMotion.h"
#include "game/rewards/TreasureContent.h"
#include "game/rewards/TreasureManager.h"

namespace game {

namespace {

const bool kRegistered = (engine::ClassState::registerReset(&TreasureReveal::resetClassState), true);

// A shown card stays this long before the next one may come.
constexpr float kCardShownSeconds = 6.0f;
// The one vehicle no car card credits: its cards go to the next one.
constexpr int kSkippedVehicle = 8;

// Used to place things one screen height or more above their normal spot, so cards slide in from
// the top and leave the same way.
float screenHeight() {
    return static_cast<float>(engine::Device::current().screenHeight());
}

void fadeTo(engine::UiImage* image, float alpha, float seconds) {
    if (image) {
        engine::tweens::fade(*image, alpha, seconds).unscaled();
    }
}

} // namespace

void TreasureReveal::resetClassState() {
    cardsRevealed = 0;
}

// Returned as changeable even from a const object, because loading and crediting cards write
// through it. Without a config of its own the reveal changes the shared one.
CardsConfig& TreasureReveal::config() const {
    return cardsConfig ? *cardsConfig : TreasureContent::shared().cards;
}

Card* TreasureReveal::cardAt(int i) const {
    return i >= 0 && static_cast<std::size_t>(i) < cards_.size() ? cards_[static_cast<std::size_t>(i)].get()
                                                                 : nullptr;
}

void TreasureReveal::play(const std::shared_ptr<const engine::AudioClip>& clip) const {
    if (engine::AudioSource* source = TaudioSource.get(); source && clip) {
        source->playOneShot(clip);
    }
}

void TreasureReveal::begin(int kind) {
    // kind_ must be set before UpdateCardText below, which looks up the number of cards by it. The
    // coin total starts at 0 here and has to last until the manager reads it after the final card.
    kind_ = kind;
    chestCoins_ = 0;
    config().load();
    assignCards(kind);
    TreasureManager::click = true;
    cardsShowingIndex_ = 0;
    invoked_ = false;
    AnimationPlaying_ = false;
    ShowingCardsDirect_ = false;
    engine::setActive(CardsPanel, true);
    if (engine::UiImage* bg = CardsPanelBG.get()) {
        bg->setAlpha(0.0f);
    }
    engine::setActive(whiteRays, false);
    engine::setActive(CardsParent, true);
    if (engine::UiRect* won = WonCardParent.get()) {
        won->entity().setActive(false);
    }
    UpdateCardText(0);
    engine::setActive(ShineSprite, true);
    if (engine::Entity* shine = ShineSprite.get()) {
        shine->transform().setLocalScale({1, 1, 1});
        // This tween has no end of its own. Giving it the entity as target is what lets finish
        // find and kill it.
        engine::tweens::scale(shine->transform(), 1.12f, 1.2f)
            .loops(-1, engine::LoopType::Yoyo)
            .ease(engine::Ease::InOutSine)
            .unscaled()
            .target(shine);
    }
    if (Chest && paintChest) {
        paintChest(*Chest, kind);
    }
    engine::setActive(Chest, true);
    engine::setActive(TAPTxt, true);
    play(BoxFall);
    if (CameraRaycast* ray = cameraRay.get()) {
        ray->setEnabled(true);
        ray->hitCount = 0;
    }
}

void TreasureReveal::assignCards(int kind) {
    const TreasureChest* chest = TreasureContent::shared().chest(kind);
    const TreasureContent* own = manager ? manager->content : nullptr;
    // The manager's own content replaces the shared one completely: if it lacks this kind, the
    // chest is null and no cards are drawn.
    if (own) {
        chest = own->chest(kind);
    }
    const int n = chest ? chest->NoOfCards : 0;
    cardsArray_.assign(static_cast<std::size_t>(n), 0);
    cards_.clear();
    engine::Entity* parent = CardsParent.get();
    engine::Random& random = engine::Random::global();
    for (int i = 0; i < n; ++i) {
        // Draws 1, 2 or 3 for a car, upgrade or coin card. showCardRoutine uses the number minus 1
        // as an index into its three texts, so a new value needs a text there too.
        const int drawn = random.range(1, 4);
        cardsArray_[static_cast<std::size_t>(i)] = drawn;
        if (!parent || !cardTemplate) {
            continue;
        }
        Card& card = cardTemplate(*parent, drawn);
        card.reveal = this;
        card.MinCoins = config().MinCoins;
        card.MaxCoins = config().MaxCoins;
        // The coin range goes in before setUp, so the card has it when it is set up with the
        // random source. Each card then stays inactive until its turn.
        card.setUp(random);
        card.entity().setActive(false);
        cards_.emplace_back(&card);
    }
}

void TreasureReveal::UpdateCardText(int i) {
    const TreasureContent* own = manager ? manager->content : nullptr;
    const TreasureChest* chest = (own ? *own : TreasureContent::shared()).chest(kind_);
    if (engine::Text* t = RemainingCardsTxt.get()) {
        t->setText(std::to_string(i) + "/" + std::to_string(chest ? chest->NoOfCards : 0));
    }
}

void TreasureReveal::PlayChestAnimation(bool state) {
    engine::setActive(TAPTxt, false);
    ChestMotion* motion = ChestAnimator.get();
    // invoked_ marks an opening already under way, so further taps raise the speed from 1.0 to
    // 1.05, 1.10 and so on without scheduling a second ShowCard. showTreasureBox clears it for the
    // next card.
    if (invoked_) {
        // Each further tap hurries the opening on.
        animSpeed_ += 0.05f;
        if (motion) {
            motion->speed = animSpeed_;
        }
        return;
    }
    play(BoxOpen);
    animSpeed_ = 1.0f;
    const bool quick = cameraRay && cameraRay->showDirect;
    if (motion) {
        motion->speed = quick ? 2.0f : animSpeed_;
        motion->SetBool("Open", state);
        motion->SetBool("OPENED", state);
    }
    // The quick reveal waits 1 second and the normal one 3. ShowCardsDirect cancels this call by
    // its name, so the string must match there.
    invoke("ShowCard", quick ? 1.0f : 3.0f, [this] { ShowCard(); });
    invoked_ = true;
}

void TreasureReveal::ShowCard() {
    // There is no card at this index when the chest drew none or the reveal has finished in the
    // meantime; nothing is started then.
    if (!cardAt(cardsShowingIndex_)) {
        return;
    }
    AnimationPlaying_ = true;
    engine::setActive(CardsPanel, true);
    engine::setActive(CardsParent, true);
    startRoutine(showCardRoutine());
}

engine::Routine TreasureReveal::showCardRoutine() {
    const bool quick = cameraRay && cameraRay->showDirect;
    if (quick) {
        engine::Log::info("Direct True");
    }
    if (engine::UiImage* bg = CardsPanelBG.get()) {
        bg->setAlpha(0.0f);
    }
    const float fade = quick ? 0.1f : 1.0f;
    fadeTo(CardsPanelBG.get(), 1.0f, fade);
    // Waits exactly as long as the backdrop fades, so the text and the card appear once it is
    // fully opaque.
    co_await engine::WaitForSecondsRealtime(fade);
    play(CardReveal);
    engine::setActive(whiteRays, true);
    UpdateCardText(cardsShowingIndex_ + 1);
    static const char* const kWon[] = {"Car Card Won!", "Upgrade Card Won!", "Coin Card Won!"};
    const int drawn = cardsArray_[static_cast<std::size_t>(cardsShowingIndex_)];
    if (engine::Text* t = WonCardText.get()) {
        t->setText(kWon[drawn - 1]);
    }
    if (engine::UiRect* won = WonCardParent.get()) {
        won->entity().setActive(true);
        // Starts one screen height up and slides down to WonCardPos, in 0.15 seconds when quick
        // and 0.5 otherwise.
        won->setAnchoredPosition({0, screenHeight()});
        engine::tweens::anchorPos(*won, WonCardPos, quick ? 0.15f : 0.5f).unscaled();
    }
    if (Card* card = cardAt(cardsShowingIndex_)) {
        card->entity().setActive(true);
    }
}

void TreasureReveal::changeWonCardText(const std::string& text) {
    if (engine::Text* t = WonCardText.get()) {
        engine::TypedTextOptions typing;
        typing.scramble = engine::ScrambleMode::All;
        engine::tweens::typeText(*t, text, 0.8f, typing).unscaled();
    }
}

void TreasureReveal::UpdateCarData(Card& card) {
    const int n = card.index == kSkippedVehicle ? kSkippedVehicle + 1 : card.index;
    const int held = engine::Preferences::current().getInt(CardsConfig::carCardsKey(n), 0);
    // Adds one to the stored count for vehicle n: 4 cards held become 5. The count is read from
    // preferences each time, so several cards for one vehicle add up.
    config().setCarData(n, held + 1);
    const auto i = static_cast<std::size_t>(card.index);
    changeWonCardText((i < card.CarNames.size() ? card.CarNames[i] : std::string("Car")) + " Card WON!");
    rewarded(card);
}

void TreasureReveal::UpdateCarUpgradeData(Card& card) {
    // The level is part of the key, so cards for levels 1, 2 and 3 of the same vehicle are counted
    // apart.
    const int m = static_cast<int>(card.upgradeLevel);
    const int held = engine::Preferences::current().getInt(CardsConfig::upgradeCardsKey(card.index, m), 0);
    config().SetCarUpgradeData(m, card.index, held + 1);
    const auto i = static_cast<std::size_t>(card.index);
    changeWonCardText((i < card.CarNames.size() ? card.CarNames[i] : std::string("Car")) + " Upgrade");
    rewarded(card);
}

void TreasureReveal::UpdateCoinData(Card& card) {
    engine::Preferences& prefs = engine::Preferences::current();
    // For a coin card, index is the number of coins and not a vehicle. Cards of 150 and 200 add
    // 350 to GetCoins and leave 350 in chestCoins_, which the manager's panel counter takes over.
    prefs.setInt("GetCoins", prefs.getInt("GetCoins", 0) + card.index);
    chestCoins_ += card.index;
    changeWonCardText(std::to_string(card.index) + " Coins WON!");
    rewarded(card);
}

// The shared last step of the three update methods: it counts and logs the card, starts the
// confetti and hands over to afterReward.
void TreasureReveal::rewarded(Card& card) {
    ++cardsRevealed;
    static const char* const kKinds[] = {"car", "upgrade", "coins"};
    std::string shown = std::string("Card revealed: ") + kKinds[static_cast<int>(card.CardType)] + " " +
                        std::to_string(card.index);
    if (card.CardType == Card::Cards::Upgrade) {
        shown += " level " + std::to_string(static_cast<int>(card.upgradeLevel));
    }
    engine::Log::info(shown);
    for (const auto& c : CardsConfetti) {
        engine::setActive(c, true);
    }
    startRoutine(afterReward(&card));
}

engine::Routine TreasureReveal::afterReward(engine::Ref<Card> card) {
    // Remembers the mode at the start for the timing; the flag itself is read again after the
    // waits, because the player may switch to the quick reveal in between.
    const bool quick = ShowingCardsDirect_;
    co_await engine::WaitForSecondsRealtime(1.5f);
    for (const auto& c : CardsConfetti) {
        engine::setActive(c, false);
    }
    if (!quick) {
        co_await engine::WaitForSecondsRealtime(1.0f);
        engine::setActive(RainbowConfetti, true);
    }
    // Fills up to kCardShownSeconds in both modes: 1.5 + 1.0 + 3.5 seconds normally and 1.5 + 4.5
    // when quick.
    co_await engine::WaitForSecondsRealtime(kCardShownSeconds - (quick ? 1.5f : 2.5f));
    engine::setActive(RainbowConfetti, false);
    if (!card || ShowingCardsDirect_) {
        // The quick reveal has moved on by itself (or the card is gone): only the flag is cleared.
        AnimationPlaying_ = false;
        co_return;
    }
    // The card leaves upwards and the chest closes for the next one.
    if (engine::UiRect* won = WonCardParent.get()) {
        engine::tweens::anchorPos(*won, {0, screenHeight() + 100.0f}, 1.0f).unscaled();
    }
    if (ChestMotion* motion = ChestAnimator.get()) {
        motion->SetBool("Open", false);
        motion->SetBool("OPENED", false);
    }
    invoke("boxClose", 1.0f, [this] { play(boxClose); });
    if (card->RT) {
        engine::tweens::anchorPos(*card->RT, {0, screenHeight() + 300.0f}, 1.0f).unscaled();
    }
    // Gives the slide upwards its full second before showTreasureBox destroys the card.
    co_await engine::WaitForSecondsRealtime(1.0f);
    showTreasureBox();
}

void TreasureReveal::showTreasureBox() {
    AnimationPlaying_ = false;
    if (ChestMotion* motion = ChestAnimator.get()) {
        motion->SetBool("Open", false);
    }
    engine::setActive(TAPTxt, true);
    invoked_ = false;
    if (Card* card = cardAt(cardsShowingIndex_)) {
        engine::destroy(&card->entity());
    }
    // Moves on after the card is destroyed, as the index still has to point at it there. Used
    // entries stay in cards_, so its size remains the number drawn: with 3 cards the index goes
    // from 2 to 3 and the reveal finishes.
    ++cardsShowingIndex_;
    engine::setActive(whiteRays, false);
    if (CameraRaycast* ray = cameraRay.get()) {
        ray->hitCount = 0;
    }
    if (static_cast<std::size_t>(cardsShowingIndex_) >= cards_.size()) {
        engine::Log::info("All Cards shown");
        finish();
    }
}

void TreasureReveal::ShowCardsDirect(bool advance) {
    engine::Log::info("ShowCardsDirect, The index is: " + std::to_string(cardsShowingIndex_) +
                      "The bool is " + (advance ? "True" : "False"));
    ChestMotion* motion = ChestAnimator.get();
    if (motion && motion->state() == ChestMotion::State::Opened) {
        motion->SetTrigger("Move");
    }
    engine::setActive(CardsPanel, true);
    fadeTo(CardsPanelBG.get(), 1.0f, 0.5f);
    ShowingCardsDirect_ = true;
    // A normal ShowCard may still be waiting from the first tap; left alone, it would show a card
    // on top of the quick reveal.
    cancelInvoke("ShowCard");
    Card* shown = cardAt(cardsShowingIndex_);
    if (shown) {
        // A card not yet credited is credited as it goes: every card pays once.
        shown->UpdateData();
        shown->entity().setActive(false);
    }
    if (advance) {
        play(CardReveal);
        if (shown) {
            engine::destroy(&shown->entity());
        }
        ++cardsShowingIndex_;
    }
    // Without advance the index still points at the same card, which was hidden above and is shown
    // again below with PlayAnimation off. With advance the next one is shown, or the reveal ends
    // if there is none.
    UpdateCardText(cardsShowingIndex_ + 1);
    if (Card* next = cardAt(cardsShowingIndex_)) {
        next->PlayAnimation = false;
        next->entity().setActive(true);
        return;
    }
    if (motion) {
        motion->SetBool("Open", false);
        motion->SetBool("OPENED", false);
    }
    finish();
}

void TreasureReveal::ShowAllCards() {
    if (cards_.empty()) {
        return;
    }
    // The loop ends because finish empties cards_. Three cards take three passes: each pays and
    // removes one, and the third finds no next card.
    while (!cards_.empty()) {
        ShowCardsDirect(true);
    }
}

// Called by the manager when the app pauses or quits during a reveal. It pays without moving the
// index or destroying anything, so the reveal can go on afterwards; entries whose card is gone are
// skipped.
void TreasureReveal::creditRemaining() {
    for (const auto& card : cards_) {
        if (Card* c = card.get()) {
            c->UpdateData();
        }
    }
}

void TreasureReveal::finish() {
    fadeTo(CardsPanelBG.get(), 0.0f, 0.3f);
    // Taps on the chest stay off until the manager or the next begin sets click again.
    TreasureManager::click = false;
    cardsShowingIndex_ = 0;
    invoked_ = false;
    engine::setActive(TAPTxt, false);
    if (engine::Entity* shine = ShineSprite.get()) {
        engine::TweenManager::current().kill(shine);
        shine->setActive(false);
    }
    if (ChestMotion* motion = ChestAnimator.get()) {
        motion->SetTrigger("MoveUP");
    }
    for (const auto& card : cards_) {
        if (card) {
            engine::destroy(&card->entity());
        }
    }
    // Emptied before the closing second starts, so creditRemaining finds nothing to pay during it
    // and ShowAllCards leaves its loop.
    cards_.clear();
    startRoutine(finishRoutine());
}

engine::Routine TreasureReveal::finishRoutine() {
    // Leaves time for the 0.3 second fade and the chest's MoveUP motion before the objects are
    // switched off.
    co_await engine::WaitForSecondsRealtime(1.0f);
    engine::setActive(CardsPanel, false);
    if (engine::UiRect* won = WonCardParent.get()) {
        won->entity().setActive(false);
    }
    engine::setActive(Chest, false);
    if (ChestAnimator) {
        ChestAnimator->speed = 1.0f;
    }
    if (CameraRaycast* ray = cameraRay.get()) {
        ray->reset();
    }
    ShowingCardsDirect_ = false;
    AnimationPlaying_ = false;
    if (TreasureManager* m = manager.get()) {
        // Comes last, when the reveal's own flags are already down, because this call clears the
        // main slot and may move the game to the next level.
        m->animateToTreasurePanel();
    }
}

} // namespace game
