#pragma once

#include <coroutine>
#include <exception>

namespace engine {

struct RoutineEntry;

/// A timed sequence written as a C++20 coroutine. Started by a component (`startRoutine`) it runs at once
/// up to its first wait, then the scheduler resumes it once per frame when its wait is over. Awaiting
/// another `Routine` runs it nested: the parent resumes when the child ends.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// Hands control back to the awaiting parent, or marks a root routine as finished.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineEntry* entry = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        // Nothing may throw across the frame loop.
        void unhandled_exception() const noexcept { std::terminate(); }
    };

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// Awaiting a routine runs it nested inside the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

    /// Gives up ownership of the coroutine frame (the scheduler takes it).
    Handle release() noexcept;

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

/// Identifies a started routine so it can be stopped; stays safe to use after the routine ended.
struct RoutineHandle {
    unsigned long long id = 0;
    /// True when the handle was ever set; the routine may have ended since.
    bool valid() const { return id != 0; }
};

} // namespace engine
