/*
 * Walks decoded text once and gives each character the style on top of a stack. An opening tag
 * copies the top style, changes part of it and pushes it; the matching closing tag pops it, so
 * tags must nest. The style stack holds one entry more than the stack of open names, because the
 * base style stays at the bottom. A refused tag leaves both stacks and the position untouched, and
 * its characters come out as text.
 */
#include "engine/ui/RichText.h"

#include "engine/render/FontAtlas.h"
#include "engine/util/NumberText.h"

#include <optional>
#include <string>

namespace engine {

namespace {

std::optional<Color> parseColor(std::string_view v) {
    // The lengths include the '#': 7 for RRGGBB, 9 for RRGGBBAA.
    if (!v.empty() && v.front() == '#' && (v.size() == 7 || v.size() == 9)) {
        std::uint32_t value = 0;
        for (char ch : v.substr(1)) {
            int digit = -1;
            if (ch >= '0' && ch <= '9') {
                digit = ch - '0';
            } else if (ch >= 'a' && ch <= 'f') {
                digit = ch - 'a' + 10;
            } else if (ch >= 'A' && ch <= 'F') {
                digit = ch - 'A' + 10;
            }
            if (digit < 0) {
                return std::nullopt;
            }
            value = value * 16 + static_cast<std::uint32_t>(digit);
        }
        // Six digits get a full alpha byte: #FF8000 becomes 0xFF8000FF.
        return Color::fromHex(v.size() == 7 ? (value << 8) | 0xFF : value);
    }
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr Named kNames[] = {
        {"white", Color::white()},
        {"black", Color::black()},
        {"red", Color::red()},
        {"green", Color::green()},
        {"blue", Color::blue()},
        {"yellow", Color::yellow()},
        {"cyan", Color::cyan()},
        {"magenta", Color::magenta()},
        {"grey", Color::gray()},
        {"gray", Color::gray()},
        {"orange", Color::fromHex(0xFFA500FF)},
    };
    for (const Named& n : kNames) {
        if (n.name == v) {
            return n.color;
        }
    }
    return std::nullopt;
}

// Applies the tag at text[i] (which is '<') to the style stack; false when it is not a known tag, so it
// is shown as text.
bool applyTag(std::u32string_view text, std::size_t& i, std::vector<StyledChar>& stack,
              std::vector<std::string>& open) {
    const std::size_t close = text.find(U'>', i);
    if (close == std::u32string_view::npos) {
        return false;
    }
    // Tags are plain ASCII; anything else inside the brackets makes it text.
    std::string body;
    for (char32_t c : text.substr(i + 1, close - i - 1)) {
        if (c >= 0x80) {
            return false;
        }
        body += static_cast<char>(c);
    }
    const std::string_view b(body);
    if (!b.empty() && b.front() == '/') {
        // Only the innermost open tag can close: with b and then i open, /b is refused until /i
        // has closed.
        if (open.empty() || open.back() != b.substr(1)) {
            return false;
        }
        open.pop_back();
        stack.pop_back();
        i = close + 1;
        return true;
    }
    // Starting from the current style lets nested tags add up, such as bold inside a colour.
    StyledChar next = stack.back();
    std::string name;
    if (b == "b") {
        next.bold = true;
        name = "b";
    } else if (b == "i") {
        next.italic = true;
        name = "i";
    } else if (b.starts_with("color=")) {
        // Nested alphas multiply: a tag with alpha 0.5 inside another with 0.5 gives 0.25 of the
        // base alpha.
        const auto c = parseColor(b.substr(6));
        if (!c) {
            return false;
        }
        // The tag picks the hue; the text's own alpha still applies, so fading a text fades its tags.
        next.color = {c->r, c->g, c->b, c->a * next.color.a};
        next.colorTagged = true;
        name = "color";
    } else if (b.starts_with("size=")) {
        const auto size = parseFloat(b.substr(5));
        // A refused size pushes nothing, so its closing tag has no entry of its own to pop.
        if (!size || *size <= 0.0f) {
            return false;
        }
        next.size = *size;
        name = "size";
    } else {
        return false;
    }
    stack.push_back(next);
    open.push_back(std::move(name));
    i = close + 1;
    return true;
}

} // namespace

std::vector<StyledChar> RichText::parse(std::string_view text, bool markup, const StyledChar& base) {
    const std::u32string codes = FontAtlas::decodeUtf8(text);
    std::vector<StyledChar> out;
    std::vector<StyledChar> stack{base};
    std::vector<std::string> open;
    std::size_t i = 0;
    while (i < codes.size()) {
        // On failure i has not moved, so the '<' is emitted below and scanning goes on with the
        // character after it.
        if (markup && codes[i] == U'<' && applyTag(codes, i, stack, open)) {
            continue;
        }
        StyledChar c = stack.back();
        c.code = codes[i++];
        out.push_back(c);
    }
    return out;
}

} // namespace engine
