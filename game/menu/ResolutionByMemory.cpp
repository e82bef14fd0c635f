/*
 * Maps total memory to a render height, then requests that height only when the screen is taller.
 */
#include "game/menu/ResolutionByMemory.h"

#include "engine/platform/Device.h"

namespace game {

int ResolutionByMemory::heightFor(int totalMemoryMB) {
    if (totalMemoryMB <= 1536) {
        return 576;
    }
    return totalMemoryMB <= 2560 ? 720 : 900;
}

void ResolutionByMemory::apply(int height) {
    engine::Device& device = engine::Device::current();
    // The zero check also guards the division below; a 2400x1080 screen asked for 720 gets
    // 1600x720.
    if (device.screenHeight() <= 0 || height >= device.screenHeight()) {
        return;
    }
    const float aspect = static_cast<float>(device.screenWidth()) / static_cast<float>(device.screenHeight());
    device.requestResolution(static_cast<int>(aspect * static_cast<float>(height)), height, false);
}

} // namespace game
