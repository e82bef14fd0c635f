#pragma once

#include "engine/core/EngineModule.h"

#include <cstddef>
#include <vector>

namespace game {

class coins;

/// Turns every pickup on the track from one pass a frame, so hundreds of pickups cost nothing a frame
/// when nothing is drawn and one camera look when something is.
class CoinSpinner : public engine::EngineModule {
public:
    /// The running engine's spinner, added on first use.
    static CoinSpinner& current();
    /// The running engine's spinner if it has one, else null (nothing is added).
    static CoinSpinner* find();

    /// A pickup became enabled and active, or stopped being so.
    void add(coins& pickup);
    void remove(coins& pickup);
    /// How many pickups it turns.
    std::size_t count() const { return pickups_.size(); }

    void afterUpdate(float, float) override;

private:
    std::vector<coins*> pickups_;
};

} // namespace game
