/*
 * Keeps a list of delayed and repeating calls and runs those that are due, ordered by due time and
 * then by order number. Cancelling just marks an entry, so a running callback may cancel calls;
 * runDue() erases marked entries at its end.
 */
#include "engine/routine/Invoker.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

namespace {
bool matches(const Component* owner, std::string_view name, const Component* o, const std::string& n) {
    // An empty name matches every call of the owner.
    return owner == o && (name.empty() || name == n);
}
} // namespace

void Invoker::add(Component* owner, std::string name, float delay, float rate, std::function<void()> fn) {
    calls_.push_back(Call{owner, std::move(name), time_.time() + std::max(delay, 0.0f), rate, nextOrder_++,
                          std::move(fn)});
}

void Invoker::cancel(const Component* owner, std::string_view name) {
    for (Call& c : calls_) {
        if (matches(owner, name, c.owner, c.name)) {
            c.cancelled = true;
        }
    }
}

bool Invoker::pending(const Component* owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return !c.cancelled && matches(owner, name, c.owner, c.name); });
}

void Invoker::runDue() {
    const double now = time_.time();
    // Calls added or rescheduled during this pass get an order at or above this limit and wait for
    // the next pass, so the loop ends.
    const unsigned long long lastOrder = nextOrder_;
    for (;;) {
        // Pick the earliest due call each time: a call may add or cancel others.
        auto best = calls_.end();
        for (auto it = calls_.begin(); it != calls_.end(); ++it) {
            if (!it->cancelled && it->due <= now && it->order < lastOrder &&
                (best == calls_.end() || it->due < best->due ||
                 (it->due == best->due && it->order < best->order))) {
                best = it;
            }
        }
        if (best == calls_.end()) {
            break;
        }
        // Copied because fn() may add calls, and growing the vector would invalidate `best`.
        std::function<void()> fn = best->fn;
        if (best->rate > 0.0f) {
            // Counts from the due time, not from now, so late frames cause no drift: due 1.0 at
            // rate 0.5, run at 1.2, is next due at 1.5.
            best->due += best->rate;
            best->order = nextOrder_++;
        } else {
            best->cancelled = true;
        }
        fn();
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

} // namespace engine
