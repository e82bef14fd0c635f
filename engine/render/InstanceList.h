#pragma once

#include <algorithm>
#include <vector>

namespace engine {

/// Every live instance of T in the order they were made: T adds itself when constructed and removes
/// itself when destroyed, so the list never holds a dangling pointer and needs no reset.
template <class T>
class InstanceList {
public:
    /// Called from T's constructor and destructor.
    static void add(T* t) { items().push_back(t); }
    static void remove(T* t) {
        auto& v = items();
        v.erase(std::find(v.begin(), v.end(), t));
    }
    /// Every instance, active or not.
    static const std::vector<T*>& all() { return items(); }

private:
    static std::vector<T*>& items() {
        static std::vector<T*> list;
        return list;
    }
};

} // namespace engine
