#pragma once

#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>

#include <cstdint>
#include <vector>

class btCollisionWorld;

namespace engine {

class Collider;
class RigidBody;

/// The wheels' ground rays: they skip trigger volumes (Bullet's own raycaster hits them and then drops
/// the hit, so wheels would lose the ground over a trigger pad), skip the car's own colliders, and see
/// only the layers the car collides with. It remembers what each ray of a step hit, in cast order.
class VehicleRaycaster : public btVehicleRaycaster {
public:
    VehicleRaycaster(btCollisionWorld& world, const RigidBody& chassis, std::uint32_t layerMask);

    /// Bullet's hook: one wheel's ray; returns the ground hit, or null.
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

    /// Forgets the last step's hits; call before each step.
    void beginStep() { hits_.clear(); }
    /// The collider the n-th ray of this step hit, or null.
    Collider* hit(std::size_t n) const { return n < hits_.size() ? hits_[n] : nullptr; }

private:
    btCollisionWorld& world_;
    const RigidBody& chassis_;
    std::uint32_t layerMask_;
    std::vector<Collider*> hits_;
};

} // namespace engine
