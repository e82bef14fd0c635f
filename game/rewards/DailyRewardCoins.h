#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <cstdint>

namespace engine {
class AudioSource;
class Entity;
class Text;
class UiRect;
} // namespace engine

namespace game {

/// Counts the chest coins ("GetCoins") up on a label by the `value` just won, while coins fly into it.
/// Runs each time its object comes up.
class DailyRewardCoins : public engine::Component {
public:
    std::int32_t value = 500;
    float coinTime = 0.35f;
    float startWaitTime = 2.2f;
    float coinSize = 0.2f;
    engine::Ref<engine::Text> updateText;
    engine::Ref<engine::Entity> RewardMusic;
    engine::Ref<engine::Entity> coin;
    engine::Ref<engine::Entity> dailyRewardParent;
    engine::Ref<engine::UiRect> coinsFinalPos;
    engine::Ref<engine::AudioSource> sound;

    void OnEnable() override;
    /// The count shown.
    std::int32_t coins() const { return coins_; }

private:
    engine::Routine countUp();
    engine::Routine coinFly();
    void show(std::int32_t n);

    std::int32_t coins_ = 0;
};

} // namespace game
