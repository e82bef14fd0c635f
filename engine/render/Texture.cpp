/*
 * Holds a picture that is either given outright or painted on demand and dropped again after
 * upload. The mutex covers painting, dropping and replacing the pixels.
 */
#include "engine/render/Texture.h"

#include "engine/render/GpuReleaseQueue.h"
#include "engine/util/Log.h"
#include "engine/util/WorkCounters.h"

#include <utility>

namespace engine {

namespace {
std::uint64_t gNextTextureId = 1;
}

// The size is read before the image is moved from, which relies on width_ and height_ being
// declared ahead of image_.
Texture::Texture(Image image, Filter filter, Wrap wrap)
    : id_(gNextTextureId++), width_(image.width()), height_(image.height()), image_(std::move(image)),
      filter_(filter), wrap_(wrap) {}

Texture::Texture(int width, int height, std::function<Image()> paint, Filter filter, Wrap wrap)
    : id_(gNextTextureId++), width_(width), height_(height), paint_(std::move(paint)), painted_(false),
      filter_(filter), wrap_(wrap) {}

const Image& Texture::image() const {
    const std::lock_guard<std::mutex> lock(painting_);
    // Tests the pixels rather than painted_, which stays true after uploaded() has emptied them.
    // The painter runs under the lock, so it must not ask this same texture for its image.
    if (paint_ && image_.empty()) {
        WorkCounters::countPicture();
        Image made = paint_();
        if (made.width() != width_ || made.height() != height_) {
            Log::error("A deferred texture painted the wrong size; it stays blank");
            made = Image(width_, height_);
        }
        image_ = std::move(made);
        painted_ = true;
    }
    return image_;
}

void Texture::uploaded() const {
    const std::lock_guard<std::mutex> lock(painting_);
    if (paint_) {
        image_ = Image{};
    }
}

Texture::~Texture() {
    GpuReleaseQueue::textureReleased(id_);
}

void Texture::setImage(Image image) {
    const std::lock_guard<std::mutex> lock(painting_);
    // Without a painter, uploaded() keeps the new pixels, which could not be made again.
    paint_ = nullptr;
    painted_ = true;
    width_ = image.width();
    height_ = image.height();
    image_ = std::move(image);
    ++version_;
}

} // namespace engine
