#pragma once

namespace game {

class M_MenuController;

/// The main menu's cross-promotion and sharing: the promoted game's icon and a self-promotion banner,
/// both opening a store page when tapped, and the button that shares the game's link.
class PromotionBuilder {
public:
    static void build(M_MenuController& menu);
};

} // namespace game
