#pragma once

#include <utility>
#include <vector>

namespace engine {

/// Answers of a search by type (a component on an object, a module of the engine), kept until what is
/// searched changes; repeated lookups then compare one pointer per type instead of casting each entry.
class TypeMemo {
public:
    /// One address per type for the whole program.
    template <class T>
    static const void* key() {
        static const char k = 0;
        return &k;
    }

    /// The answer remembered for `T` (perhaps null) in `out`; false when there is none yet.
    template <class T>
    bool find(T*& out) const {
        const void* k = key<T>();
        for (const auto& [type, value] : entries_) {
            if (type == k) {
                out = static_cast<T*>(value);
                return true;
            }
        }
        return false;
    }
    template <class T>
    T* remember(T* value) {
        entries_.emplace_back(key<T>(), const_cast<void*>(static_cast<const void*>(value)));
        return value;
    }
    /// Forgets every answer; called whenever the searched set changes.
    void clear() { entries_.clear(); }

private:
    std::vector<std::pair<const void*, void*>> entries_;
};

} // namespace engine
