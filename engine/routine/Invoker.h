#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Time;

/// Delayed calls by name in scaled time. Due calls run in order of due time, then of request; they keep
/// running while the owner's object is inactive and end only when cancelled or the owner is destroyed.
class Invoker {
public:
    explicit Invoker(const Time& time) : time_(time) {}

    /// Calls `fn` once after `delay` seconds, or every `rate` seconds after that when `rate` > 0.
    void add(Component* owner, std::string name, float delay, float rate, std::function<void()> fn);
    /// Cancels `owner`'s calls under `name`; an empty name cancels all of them.
    void cancel(const Component* owner, std::string_view name);
    /// True while one of `owner`'s calls (under `name`, or any when empty) is pending.
    bool pending(const Component* owner, std::string_view name) const;
    /// Runs the calls that are due; calls added meanwhile wait for their own time.
    void runDue();
    /// Drops everything (engine shutdown).
    void clear() { calls_.clear(); }

private:
    struct Call {
        Component* owner;
        std::string name;
        double due;
        float rate;
        unsigned long long order;
        std::function<void()> fn;
        bool cancelled = false;
    };

    const Time& time_;
    std::vector<Call> calls_;
    unsigned long long nextOrder_ = 0;
};

} // namespace engine
