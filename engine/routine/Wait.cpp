/*
 * Records in the scheduler's entry which frame to resume and what ends its wait; await_suspend
 * returns void, so the coroutine stays suspended and control returns to the resumer.
 */
#include "engine/routine/Wait.h"

#include "engine/core/Engine.h"

namespace engine {

RoutineEntry& WaitAwaiter::suspendOn(Routine::Handle h, WaitKind kind) {
    RoutineEntry& e = *h.promise().entry;
    e.current = h;
    e.wait = kind;
    return e;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    // Waiting 2 seconds from time 10 stores 12, and the first frame pass at or after 12 resumes
    // it.
    suspendOn(h, WaitKind::ScaledTime).resumeAt = Engine::current().time().time() + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    suspendOn(h, WaitKind::RealTime).resumeAt = Engine::current().time().realtimeSinceStartup() + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const {
    suspendOn(h, WaitKind::NextFrame).frame = Engine::current().time().frameCount();
}

void WaitForFixedUpdate::await_suspend(Routine::Handle h) const {
    suspendOn(h, WaitKind::FixedStep);
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
    suspendOn(h, WaitKind::EndOfFrame);
}

void WaitUntil::await_suspend(Routine::Handle h) {
    suspendOn(h, WaitKind::Until).until = std::move(condition);
}

} // namespace engine
