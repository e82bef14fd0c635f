#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/ads/IRewardedVideoListener.h"

#include <cstdint>
#include <vector>

namespace engine {
class Animator;
class AudioSource;
class Text;
} // namespace engine

namespace game {

class Character;
class GameEconomy;
class M_ShopManager;

/// The character selection: a carousel of drivers dragged left and right, with select, buy, next and
/// try-once buttons for the driver in front.
class CharacterSelectionScreen : public engine::Component, public IRewardedVideoListener {
public:
    /// Seconds a driver takes to walk to its next carousel place.
    static constexpr float kMoveSeconds = 0.5f;
    /// Frames of movement in one direction a drag needs before it turns the carousel.
    static constexpr float kDragFrames = 5.0f;
    /// Pointer movement per frame below which a drag frame does not count.
    static constexpr float kDragDeadZone = 0.1f;

    /// The live screen, set on its first frame.
    static inline engine::Ref<CharacterSelectionScreen> _instance;
    /// A driver is being tried once after a video; cleared on the screen's first frame.
    static inline bool TryOnce_CharacterSelection = false;
    /// Index of the tried driver.
    static inline std::int32_t Tryonce_character = 0;

    /// Index of the driver in front.
    std::int32_t index = 0;
    /// The driver models in carousel order: entry i stands at carousel place i.
    std::vector<engine::Ref<engine::Entity>> _characters;
    /// Local position of each carousel place, taken from the models on the first frame.
    std::vector<engine::Vector3> _charactersPositions;
    /// One animator and one voice per driver index.
    std::vector<engine::Ref<engine::Animator>> anims;
    std::vector<engine::Ref<engine::AudioSource>> _charactersAudios;
    /// Number of the next pose, cycling 1, 2, 3.
    std::int32_t _randomAnimindex = 1;
    bool _IsDraging = false;
    float dragingright = 0.0f;
    float dragingleft = 0.0f;
    engine::Ref<engine::Entity> nextbtn;
    engine::Ref<engine::Entity> selectbtn;
    engine::Ref<engine::Entity> buybtn;
    engine::Ref<engine::Entity> _tryOncebtn;
    /// Price and name of the driver in front.
    engine::Ref<engine::Text> _txt_character_charges;
    engine::Ref<engine::Text> _txt_character_name;
    /// The 3D stage the drivers stand on, shown while the screen is.
    engine::Ref<engine::Entity> stage;
    /// The economy asset; null means the process-wide one.
    GameEconomy* gameEconomy = nullptr;
    engine::Ref<M_ShopManager> _shopManager;

    /// Records the carousel places and shows the driver in front.
    void Start() override;
    /// Turns the carousel once a drag has moved far enough one way.
    void Update() override;
    /// The stage comes and goes with the screen.
    void OnEnable() override;
    void OnDisable() override;

    /// Turns the carousel: Left brings the previous driver to the front, Right the next one.
    void Left();
    void Right();
    /// Pointer down (true) or up (false) on the carousel area.
    void Draging(bool drag);
    /// Equips the driver in front when it is owned or being tried.
    void OnSelectCharacter();
    /// Buys the driver in front with coins.
    void OnBuyCharacter();
    /// Buttons, price, pose and voice of the driver in front.
    void CharacterSetting();
    /// Every driver strikes a pose, 1, 2, 3 in turn along the list.
    void CallAnim();
    /// Asks for a video to try the driver in front once.
    void TryOnce();
    /// The try-once video was watched: the driver in front is the only one equipped.
    void TryOnceSuccess();
    void RewardedVideoComplete() override;

    static void resetClassState();

private:
    GameEconomy& economy() const;
    Character* character(std::int32_t i) const;
    bool isTried(std::int32_t i) const;
    void buttons(bool next, bool select, bool buy);
    void moveModels(std::int32_t placedAtOnce);
    void poseAndVoice();
    void releaseLeftoverTry();
};

} // namespace game
