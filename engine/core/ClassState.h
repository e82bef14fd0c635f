#pragma once

#include <functional>

namespace engine {

/// Class-wide fields outlive scene loads but not the engine: each class that has them registers a reset
/// here, and every new `Engine` runs all resets so it starts from the defaults.
class ClassState {
public:
    /// Registers a reset; call it from a static initialiser or a registration function.
    static void registerReset(std::function<void()> reset);
    /// Runs every registered reset.
    static void resetAll();
};

} // namespace engine
