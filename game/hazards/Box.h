#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {
class Entity;
class RigidBody;
} // namespace engine

namespace game {

/// A breakable box across the road: the player's car driving into its trigger swaps the intact box for
/// its pieces, which fly off ahead of the car and are cleared away shortly after.
class Box : public engine::Component {
public:
    /// Seconds the pieces lie about before they are removed.
    static constexpr float kPiecesLast = 1.5f;

    /// The pieces' bodies, kinematic until the box breaks.
    std::vector<engine::Ref<engine::RigidBody>> rb_objects;
    /// Shown when the box breaks (the broken shell).
    engine::Ref<engine::Entity> rbMaincube;
    /// Hidden when the box breaks.
    engine::Ref<engine::Entity> part;
    /// Push given to the pieces: the car's forward speed × 100 at the moment it hits.
    float force = 100.0f;

    void OnEnable() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    /// True once the box has broken.
    bool broken() const { return broken_; }

private:
    void breakApart(const engine::Vector3& along);

    engine::Ref<engine::RigidBody> playerBody_;
    bool broken_ = false;
};

} // namespace game
