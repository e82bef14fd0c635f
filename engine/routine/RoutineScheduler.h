#pragma once

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineEntry.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class Time;

/// Steps every started routine at the frame's resume points. Owner-bound routines end (their frames are
/// destroyed, never resumed) when the owner is stopped; a routine that stops itself ends at its next wait.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Runs `r` at once up to its first wait; `owner` may be null for a class-wide routine.
    RoutineHandle start(Routine r, Component* owner);
    /// Stops one routine; harmless when it already ended.
    void stop(RoutineHandle h);
    /// Stops every routine `owner` started.
    void stopOwnedBy(const Component* owner);
    /// Stops everything, including class-wide routines.
    void stopAll();
    /// True while the routine has not ended.
    bool isRunning(RoutineHandle h) const;
    /// Number of live routines.
    std::size_t count() const { return byId_.size(); }

    /// Resume points of the frame.
    void resumeFrame();
    void resumeFixedStep();
    void resumeEndOfFrame();

private:
    bool due(const RoutineEntry& e, WaitKind phase) const;
    void resume(RoutineEntry& e);
    void finish(RoutineEntry& e);
    void resumePhase(WaitKind phase);
    void compact();

    const Time& time_;
    std::vector<std::unique_ptr<RoutineEntry>> entries_;
    std::unordered_map<unsigned long long, RoutineEntry*> byId_;
    unsigned long long nextId_ = 1;
    bool dirty_ = false;
};

} // namespace engine
