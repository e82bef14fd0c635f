#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {

/// The 32 layer names of the project. The engine names its built-in layers; the game names the rest at
/// start-up. A new engine restores the built-in table.
class Layers {
public:
    static constexpr int kCount = 32;

    /// Layer number of `name`, or -1 when no layer has that name.
    static int nameToLayer(std::string_view name);
    /// Name of layer `layer`, or "" when unnamed or out of range.
    static const std::string& layerToName(int layer);
    /// Names a layer (0..31).
    static void setName(int layer, std::string name);
    /// Bit mask of the named layers; unknown names add nothing.
    static unsigned int getMask(std::initializer_list<std::string_view> names);
    /// Restores the built-in names.
    static void reset();

private:
    static std::array<std::string, kCount>& names();
};

} // namespace engine
