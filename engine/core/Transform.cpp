/*
 * Holds local poses and derives world rotation and matrices from the chain of parents on demand. A
 * change of local pose or parent takes the next number from one process-wide clock; cached world
 * values carry the newest stamp on their chain and are derived again once that differs. Watched
 * transforms that change also join a shared list, at most once per pass. Const getters write the
 * caches without locking, so even reads must stay on one thread.
 */
#include "engine/core/Transform.h"

#include "engine/core/Entity.h"

#include <algorithm>

namespace engine {

namespace {
// One clock for all transforms, so a changed parent always carries a newer stamp than its children.
std::uint64_t gStampClock = 0;
// Watched transforms changed since the changes were last taken, and the number of that taking.
std::vector<const Transform*> gWatchedChanges;
// Starts at 1 so that a new transform's pass of 0 reads as not yet listed.
std::uint64_t gChangePass = 1;
} // namespace

std::uint64_t Transform::gWatchGeneration = 1;
std::uint64_t Transform::gWatchedRelinks = 0;

Transform::~Transform() {
    // A current pass number means this pointer is in the list, so only then is it searched for.
    // Lists already taken are out of reach here: use them before destroying transforms.
    if (changePass_ == gChangePass) {
        std::erase(gWatchedChanges, this);
    }
}

void Transform::touch() {
    stamp_ = ++gStampClock;
    if (watchGeneration_ == gWatchGeneration) {
        rememberWatchedChange();
    }
}

void Transform::rememberWatchedChange() const {
    if (changePass_ != gChangePass) {
        changePass_ = gChangePass;
        gWatchedChanges.push_back(this);
    }
}

// The new stamp is needed even though the local pose stays: moving a child stamped 5 from a parent
// stamped 4 to one stamped 3 would leave the chain at 5, and the old world pose would pass as
// current.
void Transform::relinked() {
    touch();
    if (watchGeneration_ == gWatchGeneration) {
        ++gWatchedRelinks;
    }
}

// The higher generation unwatches every transform without visiting any; the new pass lets those
// dropped from the list be listed again.
void Transform::resetWatches() {
    ++gWatchGeneration;
    gWatchedChanges.clear();
    ++gChangePass;
}

void Transform::takeWatchedChanges(std::vector<const Transform*>& out) {
    out.clear();
    out.swap(gWatchedChanges);
    ++gChangePass;
}

std::uint64_t Transform::latestStamp() {
    return gStampClock;
}

std::uint64_t Transform::chainStamp() const {
    // While the clock stands still no walk is needed. With the clock at 7, a parent stamped 7 over
    // a child stamped 5 gives 7; moving the child then gives 8.
    if (world_.seenClock != gStampClock) {
        world_.chain = parent_ ? std::max(stamp_, parent_->chainStamp()) : stamp_;
        world_.seenClock = gStampClock;
    }
    return world_.chain;
}

void Transform::setLocalRotation(const Quaternion& q) {
    localRotation_ = q.normalized();
    touch();
}

Vector3 Transform::localEulerAngles() const {
    return localRotation_.eulerAngles();
}

void Transform::setLocalEulerAngles(const Vector3& degrees) {
    localRotation_ = Quaternion::euler(degrees);
    touch();
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->transformPoint(localPosition_) : localPosition_;
}

Quaternion Transform::rotation() const {
    const std::uint64_t chain = chainStamp();
    if (world_.rotationChain != chain) {
        const Transform* p = parent();
        world_.rotation = p ? p->rotation() * localRotation_ : localRotation_;
        world_.rotationChain = chain;
    }
    return world_.rotation;
}

void Transform::setPosition(const Vector3& pos) {
    const Transform* p = parent();
    localPosition_ = p ? p->inverseTransformPoint(pos) : pos;
    touch();
}

void Transform::setRotation(const Quaternion& q) {
    const Transform* p = parent();
    // World is parent times local, so the parent's rotation is undone from the left: a parent at
    // 30 degrees and a target of 90 about the same axis leave 60.
    localRotation_ = (p ? Quaternion::inverse(p->rotation()) * q : q).normalized();
    touch();
}

Vector3 Transform::eulerAngles() const {
    return rotation().eulerAngles();
}

void Transform::setEulerAngles(const Vector3& degrees) {
    setRotation(Quaternion::euler(degrees));
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? Vector3::scale(p->lossyScale(), localScale_) : localScale_;
}

void Transform::setPositionAndRotation(const Vector3& p, const Quaternion& q) {
    setPosition(p);
    setRotation(q);
}

Vector3 Transform::forward() const {
    return rotation() * Vector3::forward();
}
Vector3 Transform::right() const {
    return rotation() * Vector3::right();
}
Vector3 Transform::up() const {
    return rotation() * Vector3::up();
}

void Transform::setForward(const Vector3& dir) {
    setRotation(Quaternion::lookRotation(dir));
}

Matrix4x4 Transform::localToWorldMatrix() const {
    const std::uint64_t chain = chainStamp();
    if (world_.matrixChain != chain) {
        const Matrix4x4 local = Matrix4x4::trs(localPosition_, localRotation_, localScale_);
        const Transform* p = parent();
        world_.matrix = p ? p->localToWorldMatrix() * local : local;
        world_.matrixChain = chain;
    }
    return world_.matrix;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    const std::uint64_t chain = chainStamp();
    if (world_.inverseChain != chain) {
        world_.inverse = localToWorldMatrix().inverse();
        world_.inverseChain = chain;
    }
    return world_.inverse;
}

Vector3 Transform::transformPoint(const Vector3& local) const {
    return localToWorldMatrix().multiplyPoint3x4(local);
}

Vector3 Transform::inverseTransformPoint(const Vector3& world) const {
    return worldToLocalMatrix().multiplyPoint3x4(world);
}

Vector3 Transform::transformDirection(const Vector3& local) const {
    return rotation() * local;
}

Vector3 Transform::inverseTransformDirection(const Vector3& world) const {
    return Quaternion::inverse(rotation()) * world;
}

void Transform::translate(const Vector3& delta, bool inWorldSpace) {
    // transformDirection only rotates, so a scale of 2 does not double a move along own axes.
    setPosition(position() + (inWorldSpace ? delta : transformDirection(delta)));
}

void Transform::rotate(const Vector3& eulerDegrees, bool inWorldSpace) {
    const Quaternion delta = Quaternion::euler(eulerDegrees);
    // Multiplied on the left the turn is about world axes, on the right about the object's own.
    if (inWorldSpace) {
        setRotation(delta * rotation());
    } else {
        setLocalRotation(localRotation_ * delta);
    }
}

void Transform::rotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion q = Quaternion::angleAxis(degrees, axis);
    // Swings the offset from the point: (2, 0, 0) turned 180 degrees about y through the origin
    // lands at (-2, 0, 0).
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}

void Transform::lookAt(const Vector3& target, const Vector3& worldUp) {
    const Vector3 dir = target - position();
    // A target at this very position gives no direction, so the rotation stays.
    if (dir.sqrMagnitude() > 0.0f) {
        setRotation(Quaternion::lookRotation(dir, worldUp));
    }
}

} // namespace engine
