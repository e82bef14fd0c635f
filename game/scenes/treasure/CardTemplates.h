#pragma once

namespace engine {
class Entity;
}

namespace game {

class Card;

/// The three cards drawn in code: a car card with the car's picture and name, an upgrade card with the
/// car and the level, and a coin card with the amount.
class CardTemplates {
public:
    /// A card of drawn kind 1 (car), 2 (upgrade) or 3 (coin) as the last child of `parent`.
    static Card& make(engine::Entity& parent, int drawn);
    /// Paints the car pictures now, while a loading screen shows, rather than at the first card.
    static void warmUp();
};

} // namespace game
