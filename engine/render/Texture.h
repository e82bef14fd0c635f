#pragma once

#include "engine/render/Image.h"

#include <cstdint>

namespace engine {

/// An RGBA picture for materials and sprites; the GPU copy follows its version.
class Texture {
public:
    /// How pixels are blended when the texture is drawn smaller or larger.
    enum class Filter { Point, Bilinear, Trilinear };
    /// What lies beyond the edges: the picture again, or its edge pixels.
    enum class Wrap { Repeat, Clamp };

    /// A texture of the picture with a new id; when it goes, GPU back ends hear of it.
    explicit Texture(Image image, Filter filter = Filter::Trilinear, Wrap wrap = Wrap::Repeat);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Unique for the process; a GPU copy is keyed by it.
    std::uint64_t id() const { return id_; }
    /// Grows with every change.
    std::uint64_t version() const { return version_; }

    /// The picture and how it is sampled.
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    const Image& image() const { return image_; }
    Filter filter() const { return filter_; }
    Wrap wrap() const { return wrap_; }

    /// Replaces the pixels (the size may change), e.g. with a captured frame.
    void setImage(Image image);

private:
    std::uint64_t id_;
    std::uint64_t version_ = 1;
    Image image_;
    Filter filter_;
    Wrap wrap_;
};

} // namespace engine
