#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Component;
class Entity;
class Scene;
class Time;
class RoutineScheduler;
class Invoker;

/// Runs the object model's moments: activation and deactivation of trees, Start before the first
/// update, the per-frame passes over live components, and deferred destruction.
class Lifecycle {
public:
    Lifecycle(const Time& time, RoutineScheduler& routines, Invoker& invokes)
        : time_(time), routines_(routines), invokes_(invokes) {}

    /// Recomputes whether `go` and its subtree are active and sends the moments that follow.
    static void refresh(Entity& go);
    /// Sends OnEnable/OnDisable when the component's effective state changed.
    static void refreshComponent(Component& c);

    /// Awakens and enables a component added to an already active object.
    void wake(Component& c);
    /// Runs Start for components enabled since the last pass.
    void runPendingStarts();
    /// Bits of a component's empty moments: the base version ran, so no subclass overrides it.
    static constexpr std::uint8_t kEmptyUpdate = 1;
    static constexpr std::uint8_t kEmptyFixedUpdate = 2;
    static constexpr std::uint8_t kEmptyLateUpdate = 4;
    static constexpr std::uint8_t kAllEmpty = kEmptyUpdate | kEmptyFixedUpdate | kEmptyLateUpdate;

    /// Calls `moment` on every started, enabled and active component, in order of awakening, except
    /// those whose `Component::emptyMoments_` has a bit of `skipIfEmpty` set.
    void forEachLive(std::uint8_t skipIfEmpty, const std::function<void(Component&)>& moment);

    void requestDestroy(Entity& go, float delay);
    void requestDestroy(Component& c, float delay);
    /// Destroys what is due (end of frame); destruction moments may request more, which run too.
    void processDestroys();
    /// Tears down a whole scene at once (scene unload).
    void unloadScene(Scene& scene);
    /// Live components, in order of awakening (null slots are compacted at the end of the frame).
    std::size_t liveCount() const { return live_.size(); }

private:
    void awaken(Component& c);
    /// Marks an object as going at the end of the frame, and tells its components.
    static void markGoing(Entity& go);
    void deactivateTree(Entity& go);
    void destroyTree(Entity& go);
    void retire(Component& c);
    void destroyObjectNow(Entity& go);
    void destroyComponentNow(Component& c);
    void compact();

    struct Pending {
        Ref<Entity> object;
        Ref<Component> component;
        double due;
    };

    const Time& time_;
    RoutineScheduler& routines_;
    Invoker& invokes_;
    std::vector<Component*> live_;
    /// For Update, FixedUpdate and LateUpdate: the live components that may still override it, in order
    /// of awakening, so each pass walks only its own.
    std::array<std::vector<Component*>, 3> ticking_;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Pending> pendingDestroys_;
    bool liveDirty_ = false;
    bool tickingDirty_ = false;
};

} // namespace engine
