#pragma once

namespace engine {

/// The screen orientation an app-open ad is laid out for.
enum class AdOrientation { Portrait, Landscape };

} // namespace engine
