#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// Ids of meshes and textures destroyed since a GPU back end last looked, so it can free their copies.
/// Nothing is kept while no back end listens, so headless runs never grow it.
class GpuReleaseQueue {
public:
    /// Starts or stops keeping ids (a GPU back end listens while it lives).
    static void setListening(bool on);
    /// Notes that a mesh or texture with this id is gone.
    static void meshReleased(std::uint64_t id);
    static void textureReleased(std::uint64_t id);
    /// Hands over and forgets the ids noted since the last call.
    static std::vector<std::uint64_t> takeMeshes();
    static std::vector<std::uint64_t> takeTextures();
};

} // namespace engine
