#pragma once

namespace engine {

/// The shape of a blend between two cameras over time.
enum class CameraBlendStyle { Cut, Linear, EaseInOut, EaseIn, EaseOut };

/// How to go from one live camera to the next: a shape and a length in seconds.
struct CameraBlendDefinition {
    CameraBlendStyle style = CameraBlendStyle::EaseInOut;
    float seconds = 2.0f;

    /// True when the switch happens at once.
    bool isCut() const { return style == CameraBlendStyle::Cut || seconds <= 0.0f; }
    /// Share of the new camera after `elapsed` seconds, 0 to 1.
    float amountAt(float elapsed) const;
};

} // namespace engine
