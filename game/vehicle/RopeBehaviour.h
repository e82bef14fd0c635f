#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class Catapult;

/// Keeps the slingshot's rope ends on the car while it waits to be pulled, e.g. as it settles after the
/// drop-in. Once the player has taken hold of the car the slingshot itself moves the ropes.
class RopeBehaviour : public engine::Component {
public:
    engine::Ref<Catapult> catapult;

    void Update() override;
};

} // namespace game
