/*
 * Turns the touches of one step into enter, stay and exit callbacks for both colliders of each
 * pair. Touches are queued by add, and dispatch has gather merge them with the pairs kept from the
 * last step before it walks the result. A pair is keyed by its two serials, so it can be matched
 * from step to step. A callback may lead to forget during that walk, which then only marks pairs
 * and queues exits; the erasing waits until the walk ends.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {

namespace {

constexpr std::size_t kNoSample = std::numeric_limits<std::size_t>::max();

// While a scene is torn down its objects leave the world in bulk; nobody should hear about that.
bool inLoadedScene(const Collider& c) {
    const Scene* s = c.entity().scene();
    return s && s->isLoaded();
}

} // namespace

void ContactTracker::add(Collider& a, Collider& b, bool trigger, const Sample* sample) {
    Collider* first = &a;
    Collider* second = &b;
    std::size_t index = kNoSample;
    if (sample) {
        index = samples_.size();
        samples_.push_back(*sample);
    }
    // Lower serial first, so reports of (7, 3) and (3, 7) share one key. A sample's normal points
    // towards the first collider, so swapping the two flips it.
    if (first->serial_ > second->serial_) {
        std::swap(first, second);
        if (sample) {
            samples_.back().normal = -samples_.back().normal;
        }
    }
    touches_.push_back(
        Touch{first->serial_, second->serial_, first, second, trigger ? Kind::Trigger : Kind::Solid, index});
}

void ContactTracker::gather() {
    // Brings the touches of one pair together and gives the order the merge below relies on. Being
    // stable, it keeps a pair's samples as they were reported.
    std::stable_sort(touches_.begin(), touches_.end(),
                     [](const Touch& x, const Touch& y) { return x.lo != y.lo ? x.lo < y.lo : x.hi < y.hi; });
    pairSamples_.clear();
    std::vector<Pair> seen;
    for (std::size_t i = 0; i < touches_.size();) {
        const Touch& t = touches_[i];
        // A pair starts as a trigger and one solid touch makes it solid. Its samples are copied as
        // one run: firstSample 4 with sampleCount 2 means entries 4 and 5 of pairSamples_.
        Pair p{t.lo, t.hi, t.a, t.b, Kind::None, Kind::Trigger, pairSamples_.size(), 0};
        for (; i < touches_.size() && touches_[i].lo == t.lo && touches_[i].hi == t.hi; ++i) {
            if (touches_[i].kind == Kind::Solid) {
                p.now = Kind::Solid;
            }
            if (touches_[i].sample != kNoSample) {
                pairSamples_.push_back(samples_[touches_[i].sample]);
                ++p.sampleCount;
            }
        }
        seen.push_back(p);
    }

    // Merge with last step's pairs (both sorted by key): what each pair was and what it is now.
    std::vector<Pair> merged;
    merged.reserve(seen.size() + pairs_.size());
    std::size_t i = 0;
    std::size_t j = 0;
    auto less = [](const Pair& x, const Pair& y) { return x.lo != y.lo ? x.lo < y.lo : x.hi < y.hi; };
    // With (1,2) and (1,5) from last step and (1,2) and (2,3) now, (1,2) is kept, (1,5) is gone
    // and (2,3) is new, in that order.
    while (i < seen.size() || j < pairs_.size()) {
        if (j == pairs_.size() || (i < seen.size() && less(seen[i], pairs_[j]))) {
            merged.push_back(seen[i++]);
        } else if (i == seen.size() || less(pairs_[j], seen[i])) {
            Pair gone = pairs_[j++];
            gone.before = gone.now;
            gone.now = Kind::None;
            gone.sampleCount = 0;
            merged.push_back(gone);
        } else {
            Pair kept = seen[i++];
            kept.before = pairs_[j++].now;
            merged.push_back(kept);
        }
    }
    pairs_ = std::move(merged);
    touches_.clear();
    samples_.clear();
}

void ContactTracker::dispatch() {
    gather();
    dispatching_ = true;
    for (cursor_ = 0; cursor_ < pairs_.size(); ++cursor_) {
        // The reference outlives a removal made in a callback because forget erases nothing while
        // dispatching_ is set.
        Pair& p = pairs_[cursor_];
        if (p.before != Kind::None && p.before == p.now) {
            deliver(p, Moment::Stay, p.now);
        } else {
            // A pair that went from trigger to solid gets a trigger exit, then a solid enter.
            if (p.before != Kind::None) {
                deliver(p, Moment::Exit, p.before);
            }
            if (p.now != Kind::None) {
                deliver(p, Moment::Enter, p.now);
            }
        }
        flushExits();
    }
    dispatching_ = false;
    std::erase_if(pairs_, [](const Pair& p) { return p.now == Kind::None; });
}

void ContactTracker::forget(Collider& c) {
    const bool silent = !inLoadedScene(c);
    if (dispatching_) {
        // Pairs already handled this step end now; pairs still ahead end as they were last step.
        for (std::size_t j = 0; j < pairs_.size(); ++j) {
            Pair& p = pairs_[j];
            if (!involves(p, c)) {
                continue;
            }
            const Kind ending = j <= cursor_ ? p.now : p.before;
            if (ending != Kind::None && !silent) {
                exits_.push_back(Exit{p.a, p.b, ending});
            }
            // With both kinds cleared, the walk passes a later pair without a callback. Cleared
            // kinds also stop a second forget, for the pair's other collider, from queuing another
            // exit.
            if (j > cursor_) {
                p.before = Kind::None;
            }
            p.now = Kind::None;
        }
        return;
    }
    for (const Pair& p : pairs_) {
        if (involves(p, c) && !silent) {
            exits_.push_back(Exit{p.a, p.b, p.now});
        }
    }
    // Erased before the exits go out, so a callback that leads back here cannot queue them again.
    std::erase_if(pairs_, [&c](const Pair& p) { return involves(p, c); });
    flushExits();
}

void ContactTracker::clear() {
    touches_.clear();
    samples_.clear();
    pairs_.clear();
    exits_.clear();
}

// kind is a copy, so the second side hears the same kind even when the first callback makes forget
// clear p.now.
void ContactTracker::deliver(Pair& p, Moment m, Kind kind) {
    // Both sides always hear the same moment, even if the first side's callback removes a collider; the
    // removal's exit follows right after.
    send(m, kind, *p.a, *p.b, &p, true);
    send(m, kind, *p.b, *p.a, &p, false);
}

void ContactTracker::flushExits() {
    // A nested call can leave at once: the outer loop rereads exits_.size() and reaches entries
    // added meanwhile.
    if (flushing_) {
        return;
    }
    flushing_ = true;
    for (std::size_t i = 0; i < exits_.size(); ++i) {
        // Copied because a callback may append to exits_ and move its storage.
        const Exit e = exits_[i];
        send(Moment::Exit, e.kind, *e.a, *e.b, nullptr, true);
        send(Moment::Exit, e.kind, *e.b, *e.a, nullptr, false);
    }
    exits_.clear();
    flushing_ = false;
}

Collision ContactTracker::collisionFor(Collider& self, Collider& other, const Pair* p, bool selfIsA) const {
    Collision col;
    col.collider = &other;
    col.entity = &other.entity();
    col.rigidBody = other.body_;
    const Vector3 otherVelocity = other.body_ ? other.body_->preStepVelocity_ : Vector3::zero();
    const Vector3 selfVelocity = self.body_ ? self.body_->preStepVelocity_ : Vector3::zero();
    col.relativeVelocity = otherVelocity - selfVelocity;
    if (!p) {
        return col;
    }
    // Sample normals point towards a, so b sees them reversed: normal (0, 1, 0) with impulse 5
    // gives a (0, 5, 0) and b (0, -5, 0).
    const float side = selfIsA ? 1.0f : -1.0f;
    for (std::size_t i = 0; i < p->sampleCount; ++i) {
        const Sample& s = pairSamples_[p->firstSample + i];
        col.contacts.push_back(ContactPoint{s.point, s.normal * side, s.separation, &self, &other});
        col.impulse += s.normal * (side * s.impulse);
    }
    return col;
}

void ContactTracker::send(Moment m, Kind kind, Collider& self, Collider& other, const Pair* p, bool selfIsA) {
    Entity* targets[2] = {&self.entity(), nullptr};
    // The body's object hears too, unless it is the collider's own object, which would then be
    // told twice.
    if (self.body_ && &self.body_->entity() != targets[0]) {
        targets[1] = &self.body_->entity();
    }
    const Pair* withPoints = m == Moment::Exit ? nullptr : p;
    Collision col;
    bool built = false;
    for (Entity* go : targets) {
        if (!go) {
            continue;
        }
        // By index: a callback may add components to the object it runs on.
        for (std::size_t i = 0; i < go->components().size(); ++i) {
            Component& comp = *go->components()[i];
            if (!comp.isActiveAndEnabled() || comp.destroyPending()) {
                continue;
            }
            if (kind == Kind::Trigger) {
                if (m == Moment::Enter) {
                    comp.OnTriggerEnter(other);
                } else if (m == Moment::Stay) {
                    comp.OnTriggerStay(other);
                } else {
                    comp.OnTriggerExit(other);
                }
                continue;
            }
            // Built at most once per call, and only when a component is there to hear a solid
            // contact.
            if (!built) {
                col = collisionFor(self, other, withPoints, selfIsA);
                built = true;
            }
            if (m == Moment::Enter) {
                comp.OnCollisionEnter(col);
            } else if (m == Moment::Stay) {
                comp.OnCollisionStay(col);
            } else {
                comp.OnCollisionExit(col);
            }
        }
    }
}

} // namespace engine
