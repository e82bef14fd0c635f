#pragma once

#include "engine/camera/NoiseProfile.h"

#include <memory>

namespace engine {

/// The built-in shake shapes: hand-held sway at three strengths, the calmer sway of a long lens and the
/// wider drift of a wide lens at two strengths each, and a fast engine vibration.
enum class NoisePreset {
    Extreme,
    Strong,
    Mild,
    TeleMild,
    TeleStrong,
    WideAngleMild,
    WideAngleStrong,
    Vibration
};

/// Number of NoisePreset values.
inline constexpr int kNoisePresetCount = static_cast<int>(NoisePreset::Vibration) + 1;

/// The shared profile of a preset.
std::shared_ptr<const NoiseProfile> noisePreset(NoisePreset preset);

} // namespace engine
