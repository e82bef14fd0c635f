/*
 * Lists every collider under its own transform and each of its parents, so one changed transform
 * leads straight to the colliders it carries. Once stale, the index ignores add and remove until
 * rebuild starts it afresh.
 */
#include "engine/physics/ColliderIndex.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

#include <algorithm>

namespace engine {

bool ColliderIndex::stale() const {
    return stale_ || relinks_ != Transform::watchedRelinks() || watches_ != Transform::watchGeneration();
}

void ColliderIndex::rebuild(const std::vector<Collider*>& colliders) {
    Transform::resetWatches();
    below_.clear();
    // The counters and the flag must be set before the loop, because add does nothing while
    // stale() is true.
    relinks_ = Transform::watchedRelinks();
    watches_ = Transform::watchGeneration();
    stale_ = false;
    for (Collider* c : colliders) {
        add(*c);
    }
}

void ColliderIndex::add(Collider& c) {
    if (stale()) {
        return;
    }
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        below_[t].push_back(&c);
        t->watchChanges();
    }
}

void ColliderIndex::remove(Collider& c) {
    // Its chain is the one it was indexed under only while nothing watched was re-parented since.
    if (stale()) {
        // below_ may still list this collider, so the flag holds the index stale until rebuild
        // clears the map.
        stale_ = true;
        return;
    }
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        if (auto it = below_.find(t); it != below_.end()) {
            std::erase(it->second, &c);
            // With nothing left below, its moves and re-parenting no longer concern the index.
            if (it->second.empty()) {
                t->unwatchChanges();
                below_.erase(it);
            }
        }
    }
}

const std::vector<Collider*>& ColliderIndex::moved() {
    Transform::takeWatchedChanges(changes_);
    moved_.clear();
    for (const Transform* t : changes_) {
        if (auto it = below_.find(t); it != below_.end()) {
            moved_.insert(moved_.end(), it->second.begin(), it->second.end());
        }
    }
    // Refers to a buffer that the next call overwrites.
    return moved_;
}

} // namespace engine
