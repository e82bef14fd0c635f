/*
 * Gives textures ids from a process-wide counter, raises the version when the image is replaced,
 * and reports the id to GpuReleaseQueue on destruction.
 */
#include "engine/render/Texture.h"

#include "engine/render/GpuReleaseQueue.h"

#include <utility>

namespace engine {

namespace {
std::uint64_t gNextTextureId = 1;
}

Texture::Texture(Image image, Filter filter, Wrap wrap)
    : id_(gNextTextureId++), image_(std::move(image)), filter_(filter), wrap_(wrap) {}

Texture::~Texture() {
    GpuReleaseQueue::textureReleased(id_);
}

void Texture::setImage(Image image) {
    image_ = std::move(image);
    ++version_;
}

} // namespace engine
