#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Random;
class Sprite;
class Text;
class UiImage;
class UiRect;
} // namespace engine

namespace game {

class TreasureReveal;

/// One card of an opened chest: a car card, an upgrade card or a coin card. Its reward is applied once,
/// when it is shown.
class Card : public engine::Component {
public:
    enum class Cards : std::int32_t { Car = 0, Upgrade = 1, Coin = 2 };
    enum class Upgrades : std::int32_t { level1 = 1, level2 = 2, level3 = 3 };

    Cards CardType = Cards::Coin;
    Upgrades upgradeLevel = Upgrades::level1;
    /// Vehicle of a car or upgrade card; amount of a coin card.
    std::int32_t index = 0;
    engine::Ref<engine::UiRect> RT;
    engine::Ref<engine::UiImage> CardUI;
    engine::Ref<engine::Text> CarUI;
    engine::Ref<engine::Text> CoinUI;
    /// One picture and one name per vehicle.
    std::vector<std::shared_ptr<engine::Sprite>> CarImages;
    std::vector<std::string> CarNames;
    std::int32_t MinCoins = 250;
    std::int32_t MaxCoins = 1000;
    bool PlayAnimation = true;
    bool Invoked = false;
    engine::Ref<TreasureReveal> reveal;

    /// Draws what the card holds and shows it on its face.
    void setUp(engine::Random& random);
    void OnEnable() override;
    /// Applies the reward, once.
    void UpdateData();

private:
    engine::Routine popIn();
};

} // namespace game
