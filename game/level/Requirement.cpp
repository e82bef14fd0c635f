/*
 * Maps the device's total memory to a quality level once, in Awake: 1900 MB gives level 0, 3900 MB
 * level 2 and 5900 MB level 5.
 */
#include "game/level/Requirement.h"

#include "engine/platform/Device.h"

namespace game {

Requirement::MemoryClass Requirement::memoryClass(int mb) {
    if (mb > 1024 && mb < 2048) {
        return MemoryClass::TwoGB;
    }
    if (mb > 2048 && mb < 4096) {
        return MemoryClass::FourGB;
    }
    if (mb > 4096 && mb < 6144) {
        return MemoryClass::SixGB;
    }
    return MemoryClass::Other;
}

// Sizes outside the three bands, such as 1024, 2048 or 8192 MB, end in Other and leave the current
// quality level alone.
void Requirement::Awake() {
    engine::Device& device = engine::Device::current();
    switch (memoryClass(device.totalMemoryMB())) {
    case MemoryClass::TwoGB:
        device.setQualityLevel(0);
        break;
    case MemoryClass::FourGB:
        device.setQualityLevel(2);
        break;
    case MemoryClass::SixGB:
        device.setQualityLevel(5);
        break;
    case MemoryClass::Other:
        break;
    }
}

} // namespace game
