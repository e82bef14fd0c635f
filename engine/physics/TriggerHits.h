#pragma once

namespace engine {

/// Whether a ray cast stops at trigger volumes.
enum class TriggerHits {
    Collide,
    Ignore,
};

} // namespace engine
