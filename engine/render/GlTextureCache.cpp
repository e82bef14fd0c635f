/*
 * Turns textures into GL names for the renderer's draws, uploading pixels when a texture is new or
 * its version has moved on. One GL name serves a texture through all its uploads. releaseDestroyed
 * drains the release queue and drops the matching copies.
 */
#include "engine/render/GlTextureCache.h"

#include "engine/render/GpuReleaseQueue.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <epoxy/gl.h>
#include <vector>

namespace engine {

GlTextureCache::GlTextureCache() {
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    const std::uint8_t px[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    // GL's default minifying filter expects mipmaps; with only one level the texture would be
    // incomplete and not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlTextureCache::~GlTextureCache() {
    for (auto& [id, e] : entries_) {
        glDeleteTextures(1, &e.name);
    }
    glDeleteTextures(1, &white_);
}

// Null and zero-sized textures give white, which leaves a colour multiplied by it unchanged. Binds
// the texture to the active unit when it uploads.
unsigned int GlTextureCache::get(const Texture* texture) {
    // The size, not the pixels: a texture that let go of its pixels after uploading keeps its size.
    if (texture == nullptr || texture->width() == 0 || texture->height() == 0) {
        return white_;
    }
    auto [it, made] = entries_.try_emplace(texture->id());
    Entry& e = it->second;
    if (made) {
        glGenTextures(1, &e.name);
    }
    // A new entry starts at version 0, so a texture with any other version is uploaded on first
    // use.
    if (e.version != texture->version()) {
        e.version = texture->version();
        const Image& image = texture->image();
        // Our pictures are stored top row first; GL's first row is the bottom one, where v is 0.
        const std::size_t row = static_cast<std::size_t>(image.width()) * 4;
        std::vector<std::uint8_t> flipped(image.pixels().size());
        for (int y = 0; y < image.height(); ++y) {
            // Row y lands in row height - 1 - y: with 4 rows, row 0 goes to 3 and row 1 to 2.
            std::copy_n(image.pixels().begin() + static_cast<std::ptrdiff_t>(y * row), row,
                        flipped.begin() + static_cast<std::ptrdiff_t>((image.height() - 1 - y) * row));
        }
        glBindTexture(GL_TEXTURE_2D, e.name);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     flipped.data());
        const bool mipmaps = texture->filter() == Texture::Filter::Trilinear;
        const GLint magnify = texture->filter() == Texture::Filter::Point ? GL_NEAREST : GL_LINEAR;
        // Only trilinear textures get mipmaps, so the others must minify without them or they
        // would be incomplete.
        const GLint minify = mipmaps ? GL_LINEAR_MIPMAP_LINEAR : magnify;
        if (mipmaps) {
            glGenerateMipmap(GL_TEXTURE_2D);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
        const GLint wrap = texture->wrap() == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        // Comes last because the texture may let go of its pixels after this.
        texture->uploaded();
    }
    return e.name;
}

void GlTextureCache::releaseDestroyed() {
    for (const std::uint64_t id : GpuReleaseQueue::takeTextures()) {
        // A texture that was never drawn has no entry here, so its id is passed over.
        if (auto it = entries_.find(id); it != entries_.end()) {
            glDeleteTextures(1, &it->second.name);
            entries_.erase(it);
        }
    }
}

} // namespace engine
