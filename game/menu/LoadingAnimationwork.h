#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Entity;
}

namespace game {

/// A loading screen's car fly-in: the car model glides to the first marker, tilts, then swoops to the
/// second marker, growing and turning to its pose. Scene events call the steps.
class LoadingAnimationwork : public engine::Component {
public:
    engine::Ref<engine::Entity> img1;
    engine::Ref<engine::Entity> img2;
    engine::Ref<engine::Entity> _CarPosition2_rot;
    engine::Ref<engine::Entity> _carModel;
    float carSpeed1 = 1.0f;
    float carSpeed2 = 1.0f;
    float z_OffsetValue = 0.0f;

    /// Glides the car to the first marker.
    void MoveCube();
    /// Glides and tilts the car, then runs `CarPosition2` shortly before it arrives.
    void CarPosition1();
    /// Swoops the car to the second marker, scaling and turning it.
    void CarPosition2();
};

} // namespace game
