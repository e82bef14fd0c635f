#pragma once

#include <string>
#include <vector>

namespace engine {

class SpriteAtlas;

/// Paints national flags for the player's profile as little waving cloths: "flag_<code>" for each of
/// the codes `FlagArt::codes()` lists.
class FlagArt {
public:
    /// Adds every flag.
    static void paint(SpriteAtlas& atlas);
    /// The flag codes, in a stable order (the order a picker shows them in).
    static std::vector<std::string> codes();
};

} // namespace engine
