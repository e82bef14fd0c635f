#pragma once

#include <functional>

namespace engine {

class Bitmap;

/// A picture's size now and its painting later: an atlas lays out many of these without painting
/// any, and paints them all only when its texture is first uploaded.
struct DeferredPicture {
    int width = 0;
    int height = 0;
    /// Paints into a transparent bitmap of the size above.
    std::function<void(Bitmap&)> paint;
};

} // namespace engine
