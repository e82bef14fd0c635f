#pragma once

class btCollisionDispatcher;
class btCollisionWorld;

namespace engine {

class ContactTracker;

/// Reads what touches after a step and reports it to a tracker.
class ContactGatherer {
public:
    /// Solid contacts: the manifolds the solver just used.
    static void solidContacts(btCollisionDispatcher& dispatcher, ContactTracker& tracker);
    /// Trigger overlaps, tested at the poses the step ended on (bounding boxes and pairs are refreshed
    /// first, then each candidate pair is tested exactly).
    static void triggerOverlaps(btCollisionWorld& world, ContactTracker& tracker);
};

} // namespace engine
