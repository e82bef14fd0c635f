#pragma once

#include "engine/routine/Routine.h"

#include <coroutine>
#include <functional>

namespace engine {

class Component;

/// What a suspended routine is waiting for.
enum class WaitKind { Running, NextFrame, ScaledTime, RealTime, FixedStep, EndOfFrame, Until };

/// Scheduler bookkeeping for one started (root) routine and its nested children.
struct RoutineEntry {
    unsigned long long id = 0;
    Component* owner = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> current;
    WaitKind wait = WaitKind::Running;
    double resumeAt = 0.0;
    long long frame = 0;
    std::function<bool()> until;
    bool finished = false;
    bool cancelled = false;
    bool running = false;
};

} // namespace engine
