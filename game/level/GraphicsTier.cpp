/*
 * Settles the render tier by first match: a setting that names a tier, then a software rasterizer,
 * then the device's memory class.
 */
#include "game/level/GraphicsTier.h"

#include "game/level/Requirement.h"

namespace game {

engine::RenderQuality::Tier GraphicsTier::choose(std::string_view glRenderer, int totalMemoryMB,
                                                 std::string_view setting) {
    using Tier = engine::RenderQuality::Tier;
    if (const auto chosen = engine::RenderQuality::parse(setting)) {
        return *chosen;
    }
    // Tested before memory, so a software rasterizer on a 6 GB machine still gets Low.
    if (engine::RenderQuality::softwareRasterizer(glRenderer)) {
        return Tier::Low;
    }
    switch (Requirement::memoryClass(totalMemoryMB)) {
    case Requirement::MemoryClass::TwoGB:
        return Tier::Low;
    case Requirement::MemoryClass::FourGB:
        return Tier::Medium;
    case Requirement::MemoryClass::SixGB:
    case Requirement::MemoryClass::Other:
        break;
    }
    return Tier::High;
}

} // namespace game
