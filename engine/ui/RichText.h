#pragma once

#include "engine/math/Color.h"

#include <string_view>
#include <vector>

namespace engine {

/// One character of a text with the style its markup gives it.
struct StyledChar {
    /// The code point, its face, colour and size (canvas units per em).
    char32_t code = 0;
    bool bold = false;
    bool italic = false;
    Color color;
    float size = 0.0f;
    /// True when a colour tag set the colour (the text's own colour then only lends its alpha).
    bool colorTagged = false;
};

/// Reads UTF-8 text into styled characters. With markup on, `<b>`, `<i>`, `<color=#RRGGBB[AA]>` (or a
/// colour name) and `<size=N>` change the style until their closing tag; anything else that looks like a
/// tag stays as written.
class RichText {
public:
    /// The characters of `text`, starting from the given style.
    static std::vector<StyledChar> parse(std::string_view text, bool markup, const StyledChar& base);
};

} // namespace engine
