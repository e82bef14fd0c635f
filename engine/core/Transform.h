#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace engine {

class Entity;

/// Position, rotation and scale of one object relative to its parent; world values are derived from the
/// chain of parents on demand and kept until a change stamp on that chain moves, so a re-parented or
/// moved object never holds a stale pose.
class Transform {
public:
    explicit Transform(Entity& owner) : owner_(owner) {}
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    /// The object this transform places.
    Entity& entity() const { return owner_; }
    /// The parent's transform, or null for a root.
    Transform* parent() const { return parent_; }

    /// Local pose relative to the parent.
    const Vector3& localPosition() const { return localPosition_; }
    const Quaternion& localRotation() const { return localRotation_; }
    const Vector3& localScale() const { return localScale_; }
    void setLocalPosition(const Vector3& p) {
        localPosition_ = p;
        touch();
    }
    void setLocalRotation(const Quaternion& q);
    void setLocalScale(const Vector3& s) {
        localScale_ = s;
        touch();
    }
    /// Local rotation as Euler angles in degrees (each in [0, 360)).
    Vector3 localEulerAngles() const;
    void setLocalEulerAngles(const Vector3& degrees);

    /// World pose.
    Vector3 position() const;
    Quaternion rotation() const;
    void setPosition(const Vector3& p);
    void setRotation(const Quaternion& q);
    Vector3 eulerAngles() const;
    void setEulerAngles(const Vector3& degrees);
    /// World scale, ignoring any skew from rotated non-uniform parents.
    Vector3 lossyScale() const;
    /// Sets world position and rotation in one call.
    void setPositionAndRotation(const Vector3& p, const Quaternion& q);

    /// Own axes in world space.
    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;
    Vector3 left() const { return -right(); }
    /// Turns the object so its forward axis is `dir`.
    void setForward(const Vector3& dir);

    /// Matrices between local and world space.
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    /// Converts a point or direction between this object's space and world space.
    Vector3 transformPoint(const Vector3& local) const;
    Vector3 inverseTransformPoint(const Vector3& world) const;
    Vector3 transformDirection(const Vector3& local) const;
    Vector3 inverseTransformDirection(const Vector3& world) const;

    /// Moves by `delta`, in world axes or in own axes.
    void translate(const Vector3& delta, bool inWorldSpace = false);
    /// Rotates by Euler degrees, in own axes (default) or world axes.
    void rotate(const Vector3& eulerDegrees, bool inWorldSpace = false);
    /// Rotates about a world axis through a world point.
    void rotateAround(const Vector3& point, const Vector3& axis, float degrees);
    /// Turns forward towards a world point, keeping `up` as close as possible.
    void lookAt(const Vector3& target, const Vector3& worldUp = Vector3::up());

    /// Process-wide increasing number taken at this transform's last local change or re-parenting; the
    /// largest stamp along the parent chain grows whenever the world pose may have changed.
    std::uint64_t changeStamp() const { return stamp_; }
    /// The newest change stamp of any transform in the process: unchanged means nothing moved.
    static std::uint64_t latestStamp();

    /// Scratch for walks that ask many transforms for their chain's newest stamp in one pass and keep
    /// each answer for that pass, so shared parents are walked once (see poseStamp).
    struct ChainMemo {
        std::uint64_t pass = 0;
        std::uint64_t stamp = 0;
    };
    ChainMemo& chainMemo() const { return chainMemo_; }

    /// Change watching for one index of transforms at a time (the physics world's colliders and their
    /// parents): a watched transform that changes is remembered, once, until the changes are taken.
    void watchChanges() const { watchGeneration_ = gWatchGeneration; }
    void unwatchChanges() const { watchGeneration_ = 0; }
    /// Forgets every watch and every remembered change, e.g. before an index is built anew.
    static void resetWatches();
    /// Bumped by every resetWatches: an index built under an older one no longer hears of changes.
    static std::uint64_t watchGeneration() { return gWatchGeneration; }
    /// Grows whenever a watched transform gets a new parent (or none), so an index of chains is stale.
    static std::uint64_t watchedRelinks() { return gWatchedRelinks; }
    /// Swaps the watched transforms changed since the last call into `out` (which is emptied first).
    static void takeWatchedChanges(std::vector<const Transform*>& out);

private:
    friend class Entity;

    void touch();
    void rememberWatchedChange() const;
    /// The owner gave this transform a new parent.
    void relinked();
    /// The newest change stamp on the chain to the root, walked once per change anywhere.
    std::uint64_t chainStamp() const;

    Entity& owner_;
    // Kept by the owner as it is re-parented, so pose walks need not go through the objects.
    Transform* parent_ = nullptr;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_ = Vector3::one();
    std::uint64_t stamp_ = 0;
    mutable ChainMemo chainMemo_;
    mutable std::uint64_t watchGeneration_ = 0;
    mutable std::uint64_t changePass_ = 0;
    static std::uint64_t gWatchGeneration;
    static std::uint64_t gWatchedRelinks;
    // World values as last derived, each with the chain stamp it was derived at (none yet: ~0).
    struct WorldCache {
        std::uint64_t seenClock = ~std::uint64_t{0};
        std::uint64_t chain = 0;
        std::uint64_t matrixChain = ~std::uint64_t{0};
        std::uint64_t inverseChain = ~std::uint64_t{0};
        std::uint64_t rotationChain = ~std::uint64_t{0};
        Matrix4x4 matrix;
        Matrix4x4 inverse;
        Quaternion rotation;
    };
    mutable WorldCache world_;
};

} // namespace engine
