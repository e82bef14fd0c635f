#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Entity;
class UiRect;
} // namespace engine

namespace game {

/// A wave of coins flying into a balance: copies of a coin picture appear at random spots under a
/// parent, fly to a target and go.
struct CoinFly {
    engine::Ref<engine::Entity> coin;
    engine::Ref<engine::Entity> parent;
    engine::Ref<engine::UiRect> target;
    /// Where the coins appear: x in [min.x, max.x), y in [min.y, max.y), in the parent's units.
    engine::Vector2 min;
    engine::Vector2 max;
    float seconds = 0.5f;
    float scale = 0.5f;
    float scaleSeconds = 0.5f;

    /// One wave of `count` coins; nothing when a part is missing.
    void wave(int count) const;
};

} // namespace game
