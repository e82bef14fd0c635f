#include "engine/render/GpuReleaseQueue.h"

#include <utility>

namespace engine {

namespace {
struct Queue {
    bool listening = false;
    std::vector<std::uint64_t> meshes;
    std::vector<std::uint64_t> textures;
};

// Never destroyed: meshes and textures held in statics are freed after every other static is gone.
Queue& queue() {
    static Queue* q = new Queue;
    return *q;
}
} // namespace

void GpuReleaseQueue::setListening(bool on) {
    queue().listening = on;
    if (!on) {
        queue().meshes.clear();
        queue().textures.clear();
    }
}

void GpuReleaseQueue::meshReleased(std::uint64_t id) {
    if (queue().listening) {
        queue().meshes.push_back(id);
    }
}

void GpuReleaseQueue::textureReleased(std::uint64_t id) {
    if (queue().listening) {
        queue().textures.push_back(id);
    }
}

std::vector<std::uint64_t> GpuReleaseQueue::takeMeshes() {
    return std::exchange(queue().meshes, {});
}

std::vector<std::uint64_t> GpuReleaseQueue::takeTextures() {
    return std::exchange(queue().textures, {});
}

} // namespace engine
