/*
 * Maps layer numbers to names through one shared table, which ClassState can restore to the
 * built-in names whenever an engine starts.
 */
#include "engine/core/Layers.h"

#include "engine/core/Assert.h"
#include "engine/core/ClassState.h"

namespace engine {

namespace {
const std::string kEmpty;
// The comma expression registers the reset as a side effect of initialising this constant.
const bool kRegistered = (ClassState::registerReset(&Layers::reset), true);
} // namespace

namespace {
std::array<std::string, Layers::kCount> builtInNames() {
    std::array<std::string, Layers::kCount> t{};
    t[0] = "Default";
    t[1] = "TransparentFX";
    t[2] = "Ignore Raycast";
    t[4] = "Water";
    t[5] = "UI";
    return t;
}
} // namespace

std::array<std::string, Layers::kCount>& Layers::names() {
    // Built on first use, so callers running during static initialisation still find it filled.
    static std::array<std::string, kCount> table = builtInNames();
    return table;
}

int Layers::nameToLayer(std::string_view name) {
    // Unnamed slots such as 3 hold empty strings, so without this test an empty name would match
    // one.
    if (name.empty()) {
        return -1;
    }
    const auto& t = names();
    for (int i = 0; i < kCount; ++i) {
        if (t[i] == name) {
            return i;
        }
    }
    return -1;
}

const std::string& Layers::layerToName(int layer) {
    return layer >= 0 && layer < kCount ? names()[layer] : kEmpty;
}

void Layers::setName(int layer, std::string name) {
    ENGINE_ASSERT(layer >= 0 && layer < kCount, "layers are 0..31");
    names()[layer] = std::move(name);
}

// Sets one bit per known name and skips unknown ones: "Water" and "UI" give bits 4 and 5, a mask
// of 48.
unsigned int Layers::getMask(std::initializer_list<std::string_view> list) {
    unsigned int mask = 0;
    for (std::string_view n : list) {
        const int l = nameToLayer(n);
        if (l >= 0) {
            mask |= 1u << l;
        }
    }
    return mask;
}

void Layers::reset() {
    names() = builtInNames();
}

} // namespace engine
