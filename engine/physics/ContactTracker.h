#pragma once

#include "engine/math/Vector3.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Collider;
class Entity;
struct Collision;

/// Turns the touching pairs of each step into enter, stay and exit events. Each step the world reports
/// every pair of colliders that touch; after the step the tracker compares them with the last step's and
/// calls the components of both colliders' objects and of the objects carrying their rigid bodies. Pairs
/// are handled in a fixed order, and a callback may deactivate or destroy objects: a collider that
/// leaves gets its exits at once and no later events.
class ContactTracker {
public:
    /// One solid contact point, seen from collider `a` of `add`.
    struct Sample {
        Vector3 point;
        Vector3 normal;
        float separation = 0.0f;
        float impulse = 0.0f;
    };

    /// Reports that `a` and `b` touch this step; `sample` is a contact point (solid pairs only), with its
    /// normal pointing from b towards a.
    void add(Collider& a, Collider& b, bool trigger, const Sample* sample);
    /// Sends the events of this step.
    void dispatch();
    /// `c` leaves the world: exits for its pairs now (or right after the callback running now).
    void forget(Collider& c);
    /// Drops every pair without events (the world is being replaced).
    void clear();

private:
    enum class Kind : std::uint8_t { None, Trigger, Solid };
    struct Touch {
        std::uint64_t lo;
        std::uint64_t hi;
        Collider* a;
        Collider* b;
        Kind kind;
        std::size_t sample;
    };
    struct Pair {
        std::uint64_t lo;
        std::uint64_t hi;
        Collider* a;
        Collider* b;
        Kind before;
        Kind now;
        std::size_t firstSample;
        std::size_t sampleCount;
    };
    enum class Moment { Enter, Stay, Exit };
    struct Exit {
        Collider* a;
        Collider* b;
        Kind kind;
    };

    void gather();
    void deliver(Pair& p, Moment m, Kind kind);
    void flushExits();
    void send(Moment m, Kind kind, Collider& self, Collider& other, const Pair* p, bool selfIsA);
    Collision collisionFor(Collider& self, Collider& other, const Pair* p, bool selfIsA) const;
    static bool involves(const Pair& p, const Collider& c) { return p.a == &c || p.b == &c; }

    std::vector<Touch> touches_;
    std::vector<Sample> samples_;
    std::vector<Sample> pairSamples_;
    std::vector<Pair> pairs_;
    std::vector<Exit> exits_;
    std::size_t cursor_ = 0;
    bool dispatching_ = false;
    bool flushing_ = false;
};

} // namespace engine
