#pragma once

#include <array>
#include <cstdint>

namespace engine {

/// Which of the 32 layers collide with which; every pair collides until told otherwise. The matrix is
/// symmetric: ignoring (a, b) also ignores (b, a).
class LayerMatrix {
public:
    LayerMatrix();

    /// Stops (or restarts) collisions between layers a and b, 0..31.
    void setIgnore(int a, int b, bool ignore);
    /// True when layers a and b do not collide.
    bool ignores(int a, int b) const;
    /// Bit mask of the layers that collide with `layer`.
    std::uint32_t collidesWith(int layer) const;
    /// Grows with every change, so the world knows when to refilter.
    std::uint64_t revision() const { return revision_; }

private:
    std::array<std::uint32_t, 32> rows_;
    std::uint64_t revision_ = 0;
};

} // namespace engine
