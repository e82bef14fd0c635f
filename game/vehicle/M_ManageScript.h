#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class Animator;
class NoiseProfile;
class VirtualCamera;
} // namespace engine

namespace game {

/// Which noise profile a shake uses.
enum class vibrationType {
    n_extream = 0,
    n_strong = 1,
    n_mild = 2,
    tele_mild = 3,
    tele_strong = 4,
    wideangle_mild = 5,
    wideangle_Strong = 6,
    vibration = 7,
};

/// Shakes a virtual camera with a chosen noise profile for a while, and mirrors three bools into an
/// animator every physics step.
class M_ManageScript : public engine::Component {
public:
    using Profile = std::shared_ptr<const engine::NoiseProfile>;

    engine::Ref<engine::Animator> anim;
    bool st1 = false;
    bool st2 = false;
    bool st3 = false;
    engine::Ref<engine::VirtualCamera> _cmvr_virtualCamera;
    Profile n_extream;
    Profile n_strong;
    Profile n_mild;
    Profile tele_mild;
    Profile tele_strong;
    Profile wideangle_mild;
    Profile wideangle_Strong;
    Profile vibration;
    vibrationType en_vibrationType = vibrationType::n_mild;
    float shootTime = 0.5f;

    void FixedUpdate() override;
    /// Starts the shake; it stops `shootTime` seconds (scaled) later.
    void shoot();
};

} // namespace game
