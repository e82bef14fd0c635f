/*
 * Links nested coroutines by returning the handle to run next, and keeps the shared entry's
 * current handle on the innermost one, which the scheduler resumes.
 */
#include "engine/routine/Routine.h"

#include "engine/routine/RoutineEntry.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    // A child's end restores the parent as current before jumping to it; a root has no
    // continuation, so it sets finished and control returns to whoever resumed it.
    if (p.continuation) {
        p.entry->current = p.continuation;
        return p.continuation;
    }
    p.entry->finished = true;
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    child.entry = parent.promise().entry;
    child.continuation = parent;
    child.entry->current = handle_;
    return handle_;
}

Routine::Handle Routine::release() noexcept {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
}

} // namespace engine
