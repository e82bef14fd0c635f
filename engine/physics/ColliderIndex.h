#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Collider;
class Transform;

/// Which colliders sit at or below each transform, so a physics step compares the poses of only those
/// colliders under something that moved, instead of every collider of the track. Watches the
/// transforms on the colliders' chains of parents; built anew when a watched transform is re-parented.
class ColliderIndex {
public:
    /// True when the index no longer matches the colliders' chains of parents.
    bool stale() const;
    /// Indexes every one of `colliders` and starts watching their chains.
    void rebuild(const std::vector<Collider*>& colliders);
    /// A collider came or went.
    void add(Collider& c);
    void remove(Collider& c);
    /// The colliders under transforms changed since the last call or rebuild; one may come more than
    /// once.
    const std::vector<Collider*>& moved();

private:
    std::unordered_map<const Transform*, std::vector<Collider*>> below_;
    std::vector<const Transform*> changes_;
    std::vector<Collider*> moved_;
    std::uint64_t relinks_ = 0;
    std::uint64_t watches_ = 0;
    bool stale_ = true;
};

} // namespace engine
