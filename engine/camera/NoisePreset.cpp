/*
 * Builds the table of shake profiles once and hands out shared pointers into it. The hand-held
 * presets come from one set of waves scaled by turn size, drift size and pace, while the vibration
 * has fixed waves of its own. The enum value is the index into the table, so the two must stay in
 * step.
 */
#include "engine/camera/NoisePreset.h"

#include <array>

namespace engine {

namespace {
// Hand-held sway: slow rotation waves dominate, with a little drift. A long lens magnifies every turn, so
// its presets turn less; a wide lens hides turns and shows drift, so its presets move more.
std::shared_ptr<const NoiseProfile> handHeld(const char* name, float degrees, float units, float pace) {
    // Pace scales only the frequencies and degrees only the amplitudes. For "mild" (0.6 degrees,
    // pace 1) the pitch waves peak at 0.6, 0.24 and 0.072, so pitch never passes 0.912 degrees.
    NoiseProfile::Axes rotation{
        {{0.23f * pace, degrees, 0.3f},
         {0.71f * pace, 0.4f * degrees, 1.9f},
         {1.9f * pace, 0.12f * degrees, 4.1f}},
        {{0.17f * pace, 0.8f * degrees, 2.2f},
         {0.59f * pace, 0.35f * degrees, 0.7f},
         {2.3f * pace, 0.1f * degrees, 5.3f}},
        {{0.13f * pace, 0.5f * degrees, 1.1f}, {0.83f * pace, 0.15f * degrees, 3.7f}},
    };
    // One wave per axis; zero units, as in the tele presets, leave the camera turning without
    // drifting.
    NoiseProfile::Axes position{
        {{0.31f * pace, units, 0.9f}},
        {{0.43f * pace, 0.8f * units, 2.6f}},
        {{0.27f * pace, 0.6f * units, 4.4f}},
    };
    return std::make_shared<const NoiseProfile>(name, std::move(position), std::move(rotation));
}

std::shared_ptr<const NoiseProfile> vibration() {
    NoiseProfile::Axes position{
        {{23.0f, 0.015f, 0.4f}, {37.0f, 0.008f, 2.1f}},
        {{29.0f, 0.02f, 1.3f}, {43.0f, 0.01f, 3.3f}},
        {{19.0f, 0.01f, 2.7f}},
    };
    NoiseProfile::Axes rotation{
        {{31.0f, 0.25f, 0.2f}},
        {{26.0f, 0.2f, 1.7f}},
        {{34.0f, 0.3f, 3.9f}},
    };
    return std::make_shared<const NoiseProfile>("vibration", std::move(position), std::move(rotation));
}

std::array<std::shared_ptr<const NoiseProfile>, kNoisePresetCount> build() {
    // The order must match NoisePreset, because entries are looked up by enum value.
    return {
        handHeld("extreme", 3.5f, 0.08f, 2.0f),
        handHeld("strong", 1.6f, 0.03f, 1.4f),
        handHeld("mild", 0.6f, 0.01f, 1.0f),
        handHeld("tele mild", 0.2f, 0.0f, 0.8f),
        handHeld("tele strong", 0.55f, 0.0f, 1.1f),
        handHeld("wide-angle mild", 0.9f, 0.04f, 1.0f),
        handHeld("wide-angle strong", 2.2f, 0.1f, 1.4f),
        vibration(),
    };
}
} // namespace

std::shared_ptr<const NoiseProfile> noisePreset(NoisePreset preset) {
    // Built on the first call; later calls share the same immutable profiles.
    static const auto kPresets = build();
    return kPresets[static_cast<std::size_t>(preset)];
}

} // namespace engine
