#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

namespace engine {
class Scene;
}

namespace game {

/// A scene to look at the shop and the character selection (`--rig shop`): the two screens built as
/// the menu builds them, each shown in turn for a few seconds; every later visit to the drivers turns
/// the carousel on by one.
class ShopRig : public engine::Component {
public:
    /// Seconds each screen stays up.
    static constexpr double kSlotSeconds = 4.0;

    /// Fills `scene` with a canvas, the shop's balances and both screens.
    static void build(engine::Scene& scene);

    /// Shows the screen of the current slot.
    void Update() override;

private:
    engine::Ref<engine::Entity> shopPanel_;
    engine::Ref<engine::Entity> characterPanel_;
    int slot_ = -1;
};

} // namespace game
