#pragma once

#include "engine/render/Image.h"

#include <cstdint>
#include <functional>
#include <mutex>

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
    /// A `width` by `height` texture whose picture `paint` makes the first time its pixels are asked
    /// for (an upload or a read), so a run that never draws it never pays for painting it. `paint` is
    /// kept: once a GPU copy holds the pixels, the texture lets go of its own and paints them again
    /// only if they are asked for again.
    Texture(int width, int height, std::function<Image()> paint, Filter filter = Filter::Trilinear,
            Wrap wrap = Wrap::Repeat);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Unique for the process; a GPU copy is keyed by it.
    std::uint64_t id() const { return id_; }
    /// Grows with every change.
    std::uint64_t version() const { return version_; }

    /// The picture and how it is sampled.
    int width() const { return width_; }
    int height() const { return height_; }
    /// The pixels; a deferred picture is painted here on first call.
    const Image& image() const;
    /// False while a deferred picture is still unpainted.
    bool painted() const { return painted_; }
    /// Called by a GPU back end after uploading the pixels: a texture that can paint its picture again
    /// frees its copy.
    void uploaded() const;
    Filter filter() const { return filter_; }
    Wrap wrap() const { return wrap_; }

    /// Replaces the pixels (the size may change), e.g. with a captured frame.
    void setImage(Image image);

private:
    std::uint64_t id_;
    std::uint64_t version_ = 1;
    int width_;
    int height_;
    mutable Image image_;
    std::function<Image()> paint_;
    mutable std::mutex painting_;
    mutable bool painted_ = true;
    Filter filter_;
    Wrap wrap_;
};

} // namespace engine
