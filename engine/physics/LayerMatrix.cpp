/*
 * Stores one 32-bit mask per layer, where a set bit means the two layers collide. Changes are
 * written to both rows, so a lookup needs just one.
 */
#include "engine/physics/LayerMatrix.h"

#include "engine/core/Assert.h"
#include "engine/core/Layers.h"

namespace engine {

LayerMatrix::LayerMatrix() {
    rows_.fill(0xffffffffu);
}

void LayerMatrix::setIgnore(int a, int b, bool ignore) {
    ENGINE_ASSERT(a >= 0 && a < Layers::kCount && b >= 0 && b < Layers::kCount, "layers are 0..31");
    // Returning early on no change keeps the revision still and spares a needless refilter.
    if (ignores(a, b) == ignore) {
        return;
    }
    if (ignore) {
        // Ignoring (2, 5) clears bit 5 of row 2 and bit 2 of row 5.
        rows_[a] &= ~(1u << b);
        rows_[b] &= ~(1u << a);
    } else {
        rows_[a] |= 1u << b;
        rows_[b] |= 1u << a;
    }
    ++revision_;
}

bool LayerMatrix::ignores(int a, int b) const {
    ENGINE_ASSERT(a >= 0 && a < Layers::kCount && b >= 0 && b < Layers::kCount, "layers are 0..31");
    return (rows_[a] & (1u << b)) == 0;
}

std::uint32_t LayerMatrix::collidesWith(int layer) const {
    ENGINE_ASSERT(layer >= 0 && layer < Layers::kCount, "layers are 0..31");
    return rows_[layer];
}

} // namespace engine
