#pragma once

namespace game {

class M_MenuController;

/// The main menu's cross-promotion: the promoted game's icon and a self-promotion banner, both
/// opening a store page when tapped.
class PromotionBuilder {
public:
    static void build(M_MenuController& menu);
};

} // namespace game
