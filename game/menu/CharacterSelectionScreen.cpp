/*
 * Keeps two orders in step: index picks the driver's data, animator and voice, while the list of
 * models is rotated so that each entry matches its place on the stage. A turn, by drag or by call,
 * changes both and then runs CharacterSetting, which refreshes buttons, texts, pose and voice from
 * index. A rewarded video can equip a locked driver for one try, held in static fields. Start ends
 * any such try before the first refresh, so ownership decides what is shown.
 */
#include "game/menu/CharacterSelectionScreen.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ClassState.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "engine/util/Log.h"
#include "game/ads/AdsManager.h"
#include "game/data/GameEconomy.h"
#include "game/menu/M_ShopManager.h"
#include "game/rewards/RewardHandler.h"

#include <algorithm>
#include <string>

namespace game {

namespace {

// Poses are played by name, from "anim1" up to this number.
constexpr int kPoseCount = 3;

} // namespace

void CharacterSelectionScreen::Start() {
    _instance = this;
    _charactersPositions.clear();
    for (const auto& model : _characters) {
        // A missing model still adds an entry, so places and models keep the same indices.
        _charactersPositions.push_back(model ? model->transform().localPosition() : engine::Vector3{});
    }
    TryOnce_CharacterSelection = false;
    // Runs before CharacterSetting, which reads the equipped flags this may change.
    releaseLeftoverTry();
    CharacterSetting();
}

void CharacterSelectionScreen::Update() {
    if (!_IsDraging) {
        return;
    }
    const engine::Input* input = engine::Input::current();
    if (!input) {
        return;
    }
    const float moved = input->axis("Mouse X");
    if (moved > kDragDeadZone) {
        dragingleft += 1.0f;
        // Counts frames, not distance: with a limit of 5, the sixth counted frame turns the
        // carousel. Clearing _IsDraging then allows one turn until Draging(true) comes again.
        if (dragingleft > kDragFrames) {
            engine::Log::info("Left");
            Left();
            _IsDraging = false;
            dragingleft = 0.0f;
        }
    } else if (moved < -kDragDeadZone) {
        dragingright += 1.0f;
        if (dragingright > kDragFrames) {
            engine::Log::info("Right");
            Right();
            _IsDraging = false;
            dragingright = 0.0f;
        }
    }
}

void CharacterSelectionScreen::OnEnable() {
    engine::setActive(stage, true);
}

void CharacterSelectionScreen::OnDisable() {
    engine::setActive(stage, false);
}

void CharacterSelectionScreen::Left() {
    const auto n = static_cast<std::int32_t>(_characters.size());
    if (n == 0) {
        return;
    }
    // Wraps at the start: with five drivers, going left from 0 gives 4.
    index = index - 1 < 0 ? n - 1 : index - 1;
    // The last model moves to the first place and the others shift up one: A B C D becomes D A B
    // C. The animators and voices stay put, as they go by driver index.
    std::rotate(_characters.rbegin(), _characters.rbegin() + 1, _characters.rend());
    // The driver crossing the far seam of the arc jumps there instead of walking across the stage.
    moveModels(n / 2 + 1);
    CharacterSetting();
}

void CharacterSelectionScreen::Right() {
    const auto n = static_cast<std::int32_t>(_characters.size());
    if (n == 0) {
        return;
    }
    index = index + 1 >= n ? 0 : index + 1;
    std::rotate(_characters.begin(), _characters.begin() + 1, _characters.end());
    // The same seam as in Left, crossed the other way: with five drivers it lies between places 2
    // and 3, so Left jumps the model arriving at 3 and Right the one arriving at 2.
    moveModels(n / 2);
    CharacterSetting();
}

void CharacterSelectionScreen::moveModels(std::int32_t placedAtOnce) {
    const std::size_t places = std::min(_characters.size(), _charactersPositions.size());
    for (std::size_t p = 0; p < places; ++p) {
        engine::Entity* model = _characters[p].get();
        if (!model) {
            continue;
        }
        // A quick second turn can come while the last move still runs; left alive, that move would
        // pull the model towards its old place.
        engine::TweenManager::current().kill(model);
        if (static_cast<std::int32_t>(p) == placedAtOnce) {
            model->transform().setLocalPosition(_charactersPositions[p]);
        } else {
            engine::tweens::localMove(model->transform(), _charactersPositions[p], kMoveSeconds);
        }
    }
}

void CharacterSelectionScreen::Draging(bool drag) {
    _IsDraging = drag;
}

void CharacterSelectionScreen::OnSelectCharacter() {
    Character* chosen = character(index);
    // A locked driver that is not being tried cannot be equipped; un-equipping everyone for it would
    // leave the player without a driver.
    if (!chosen || (!chosen->unlocked && !isTried(index))) {
        return;
    }
    // Clearing everyone first keeps a single driver equipped.
    for (Character& c : economy().characters) {
        c.Equipped(false);
    }
    chosen->Equipped(true);
    // Set directly, because CharacterSetting would offer select again for a tried driver and
    // replay the pose and voice.
    buttons(true, false, false);
    engine::setActive(_tryOncebtn, false);
}

void CharacterSelectionScreen::OnBuyCharacter() {
    if (M_ShopManager* shop = _shopManager.get()) {
        shop->buyCharacterWithCoins(index);
    }
}

void CharacterSelectionScreen::CharacterSetting() {
    const Character* shown = character(index);
    if (!shown) {
        return;
    }
    if (!shown->unlocked) {
        buttons(false, false, true);
        engine::setActive(_tryOncebtn, true);
    } else {
        buttons(shown->equipped, !shown->equipped, false);
        engine::setActive(_tryOncebtn, false);
    }
    // Must follow the ownership check: a tried driver is still locked, so the buttons set above
    // would offer buying instead of selecting.
    if (isTried(index)) {
        buttons(false, true, false);
    }
    if (engine::Text* price = _txt_character_charges.get()) {
        price->setText(std::to_string(shown->Coins_To_Buy));
    }
    if (engine::Text* name = _txt_character_name.get()) {
        name->setText(shown->Character_Name);
    }
    poseAndVoice();
}

void CharacterSelectionScreen::poseAndVoice() {
    const auto i = static_cast<std::size_t>(index);
    if (i < anims.size()) {
        if (engine::Animator* animator = anims[i].get()) {
            animator->play("anim" + std::to_string(_randomAnimindex));
        }
    }
    // Steps 1 to 2, 2 to 3 and 3 back to 1, even when this driver has no animator.
    _randomAnimindex = _randomAnimindex % kPoseCount + 1;
    if (i < _charactersAudios.size()) {
        if (engine::AudioSource* voice = _charactersAudios[i].get()) {
            voice->play();
        }
    }
}

void CharacterSelectionScreen::CallAnim() {
    for (std::size_t i = 0; i < anims.size(); ++i) {
        if (engine::Animator* animator = anims[i].get()) {
            animator->play("anim" + std::to_string(static_cast<int>(i) % kPoseCount + 1));
        }
    }
}

void CharacterSelectionScreen::TryOnce() {
    if (RewardHandler* rewards = RewardHandler::instance.get()) {
        // Recorded before the ad is requested, since RewardedVideoComplete passes the handler no
        // word of what the video was for.
        rewards->rewardedVideoType = RewardedVideoType::tryonceCharacter;
    }
    if (AdsManager* ads = AdsManager::Instance.get()) {
        ads->CallRewardedAd(*this);
    }
}

void CharacterSelectionScreen::TryOnceSuccess() {
    Character* tried = character(index);
    if (!tried) {
        return;
    }
    for (Character& c : economy().characters) {
        c.Equipped(false);
    }
    tried->Equipped(true);
    // The try goes to the driver in front when the reward arrives. Both fields are set before
    // CharacterSetting, whose isTried check depends on them.
    Tryonce_character = index;
    TryOnce_CharacterSelection = true;
    CharacterSetting();
}

void CharacterSelectionScreen::RewardedVideoComplete() {
    if (RewardHandler* rewards = RewardHandler::instance.get()) {
        rewards->RewardedAdCompletedCallback();
    }
}

void CharacterSelectionScreen::releaseLeftoverTry() {
    // A try-once equips a driver the player does not own; once the menu loads again it is over, so the
    // first owned driver takes the seat back.
    auto& characters = economy().characters;
    bool anyEquipped = false;
    for (Character& c : characters) {
        if (c.equipped && !c.unlocked) {
            c.Equipped(false);
        }
        // Read after the release above, so only an owned driver still equipped counts. With none
        // left and none owned, nobody is equipped.
        anyEquipped = anyEquipped || c.equipped;
    }
    if (anyEquipped) {
        return;
    }
    const auto owned =
        std::find_if(characters.begin(), characters.end(), [](const Character& c) { return c.unlocked; });
    if (owned != characters.end()) {
        owned->Equipped(true);
    }
}

GameEconomy& CharacterSelectionScreen::economy() const {
    return gameEconomy ? *gameEconomy : GameEconomy::shared();
}

Character* CharacterSelectionScreen::character(std::int32_t i) const {
    auto& characters = economy().characters;
    if (i < 0 || static_cast<std::size_t>(i) >= characters.size()) {
        // An index outside the economy's list is logged and gives null, which callers take as a
        // reason to do nothing.
        engine::Log::error("CharacterSelectionScreen: no character " + std::to_string(i));
        return nullptr;
    }
    return &characters[static_cast<std::size_t>(i)];
}

bool CharacterSelectionScreen::isTried(std::int32_t i) const {
    return TryOnce_CharacterSelection && Tryonce_character == i;
}

void CharacterSelectionScreen::buttons(bool next, bool select, bool buy) {
    engine::setActive(nextbtn, next);
    engine::setActive(selectbtn, select);
    engine::setActive(buybtn, buy);
}

// Static fields outlive the screen, so they are put back to their initial values here.
void CharacterSelectionScreen::resetClassState() {
    _instance.reset();
    TryOnce_CharacterSelection = false;
    Tryonce_character = 0;
}

namespace {
// The comma expression registers the reset during static initialisation; the true merely gives the
// constant a value.
const bool kRegistered =
    (engine::ClassState::registerReset(&CharacterSelectionScreen::resetClassState), true);
}

} // namespace game
