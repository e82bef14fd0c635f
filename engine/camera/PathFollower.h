#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class DollyCart;

/// Keeps its object on a dolly cart while it may move: each LateUpdate it takes the cart's position (and,
/// optionally, its rotation). Stopped, it stays where it is while the cart goes on.
class PathFollower : public Component {
public:
    /// The cart followed, or null.
    DollyCart* cart() const { return cart_.get(); }
    void setCart(DollyCart* cart) { cart_ = cart; }
    /// Whether the follower moves with the cart.
    bool canMove() const { return canMove_; }
    void setCanMove(bool on) { canMove_ = on; }
    /// Whether it also turns with the cart.
    bool followRotation() const { return followRotation_; }
    void setFollowRotation(bool on) { followRotation_ = on; }

    /// Takes the cart's pose when it may move.
    void LateUpdate() override;

private:
    Ref<DollyCart> cart_;
    bool canMove_ = true;
    bool followRotation_ = true;
};

} // namespace engine
