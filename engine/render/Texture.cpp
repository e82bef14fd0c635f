#include "engine/render/Texture.h"

#include "engine/render/GpuReleaseQueue.h"
#include "engine/util/Log.h"
#include "engine/util/WorkCounters.h"

#include <utility>

namespace engine {

namespace {
std::uint64_t gNextTextureId = 1;
}

Texture::Texture(Image image, Filter filter, Wrap wrap)
    : id_(gNextTextureId++), width_(image.width()), height_(image.height()), image_(std::move(image)),
      filter_(filter), wrap_(wrap) {}

Texture::Texture(int width, int height, std::function<Image()> paint, Filter filter, Wrap wrap)
    : id_(gNextTextureId++), width_(width), height_(height), paint_(std::move(paint)), filter_(filter),
      wrap_(wrap) {}

const Image& Texture::image() const {
    std::call_once(painting_, [this] {
        if (!paint_) {
            return;
        }
        WorkCounters::countPicture();
        Image made = paint_();
        if (made.width() != width_ || made.height() != height_) {
            Log::error("A deferred texture painted the wrong size; it stays blank");
            made = Image(width_, height_);
        }
        image_ = std::move(made);
        paint_ = nullptr;
    });
    return image_;
}

Texture::~Texture() {
    GpuReleaseQueue::textureReleased(id_);
}

void Texture::setImage(Image image) {
    std::call_once(painting_, [] {});
    paint_ = nullptr;
    width_ = image.width();
    height_ = image.height();
    image_ = std::move(image);
    ++version_;
}

} // namespace engine
