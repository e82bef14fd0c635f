/*
 * Keeps one entry per rigid body with the number of its colliders inside. For a car with three
 * colliders, enter returns true, false, false as the count climbs to 3, and exit returns false,
 * false, true as it falls to 0.
 */
#include "game/hazards/CarPresence.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/hazards/CarContact.h"

#include <algorithm>

namespace game {

// The returned pointer points into the vector, so it holds only until an entry is added or erased.
CarPresence::Car* CarPresence::find(const engine::RigidBody* body) {
    // A car destroyed while inside never sends its exits; forget it so a later one starts afresh.
    std::erase_if(inside_, [](const Car& c) { return !c.body; });
    auto it =
        std::find_if(inside_.begin(), inside_.end(), [body](const Car& c) { return c.body.get() == body; });
    return it == inside_.end() ? nullptr : &*it;
}

bool CarPresence::enter(const engine::Collider& other) {
    engine::RigidBody* body = CarContact::body(other);
    if (!body) {
        return false;
    }
    if (Car* car = find(body)) {
        ++car->colliders;
        return false;
    }
    inside_.push_back({body, 1});
    return true;
}

bool CarPresence::exit(const engine::Collider& other) {
    Car* car = find(CarContact::body(other));
    // An exit with no recorded entry is ignored, so the count cannot go below zero.
    if (!car || --car->colliders > 0) {
        return false;
    }
    std::erase_if(inside_, [car](const Car& c) { return &c == car; });
    return true;
}

int CarPresence::cars() const {
    return static_cast<int>(
        std::count_if(inside_.begin(), inside_.end(), [](const Car& c) { return !!c.body; }));
}

} // namespace game
