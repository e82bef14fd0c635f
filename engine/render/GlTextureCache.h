#pragma once

#include <cstdint>
#include <unordered_map>

namespace engine {

class Texture;

/// GPU copies of textures, keyed by texture id, kept up to date with their versions and freed when the
/// texture is gone. Needs a current GL context.
class GlTextureCache {
public:
    /// Makes the plain white texture; frees every copy when it goes.
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    /// The GL name of the up-to-date copy of `texture`, or of plain white for null.
    unsigned int get(const Texture* texture);
    /// Frees the copies of textures destroyed since the last call.
    void releaseDestroyed();

private:
    struct Entry {
        unsigned int name = 0;
        std::uint64_t version = 0;
    };
    std::unordered_map<std::uint64_t, Entry> entries_;
    unsigned int white_ = 0;
};

} // namespace engine
