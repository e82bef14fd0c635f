#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Entity;
class Text;
class UiImage;
} // namespace engine

namespace game {

class CardsConfig;

/// The garage's card panels: the cards held toward a locked car, or toward the next upgrade of an owned
/// one, from the counts the chests' cards add to.
class CardStats : public engine::Component {
public:
    /// The counts shown; the shared content's unless a test gives its own.
    CardsConfig* cardsConfig = nullptr;
    engine::Ref<engine::Entity> CardPanel;
    engine::Ref<engine::Entity> UpgradePanel;
    engine::Ref<engine::Text> CardTxt;
    engine::Ref<engine::Text> UpgradeTxt;
    engine::Ref<engine::Text> LevelTxt;
    engine::Ref<engine::UiImage> UpgradefillImage;

    /// Shows the garage's hovered car whenever the garage comes up.
    void OnEnable() override;

    /// Card stats for a locked car, upgrade stats for an owned one.
    void show(int vehicle);
    void showCardStats(int n);
    void showUpgradeStats(int n);
    /// Enough cards to unlock vehicle `n`.
    bool CheckCards(int n);

private:
    CardsConfig& config() const;
};

} // namespace game
