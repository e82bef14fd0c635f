#pragma once

#include "engine/core/Component.h"

namespace game {

/// Picks the graphics quality level from the device's memory class when it is created.
class Requirement : public engine::Component {
public:
    /// Memory classes by total system memory (MB); the exact boundaries belong to no class.
    enum class MemoryClass { Other, TwoGB, FourGB, SixGB };
    static MemoryClass memoryClass(int totalMemoryMB);

    void Awake() override;
};

} // namespace game
