#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// A list of listeners a UI element calls when something happens to it (a click, a new value).
/// Listeners added or removed while it runs take effect from the next call.
template <class... Args>
class UiEvent {
public:
    /// What a listener is.
    using Listener = std::function<void(Args...)>;
    /// Names one added listener so it can be removed again.
    using ListenerId = std::size_t;

    /// Adds a listener; it runs after the ones added before it.
    ListenerId addListener(Listener fn) {
        entries_.push_back({nextId_, std::move(fn)});
        return nextId_++;
    }
    /// Removes one listener; unknown ids are ignored.
    void removeListener(ListenerId id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    /// Removes every listener.
    void removeAllListeners() { entries_.clear(); }
    /// Number of listeners.
    std::size_t listenerCount() const { return entries_.size(); }

    /// Calls every listener in the order they were added.
    void invoke(Args... args) const {
        // A listener may add or remove listeners (or destroy the element): run over a copy.
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& e : snapshot) {
            e.fn(args...);
        }
    }

private:
    struct Entry {
        ListenerId id;
        Listener fn;
    };
    std::vector<Entry> entries_;
    ListenerId nextId_ = 1;
};

} // namespace engine
