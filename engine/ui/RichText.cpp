#include "engine/ui/RichText.h"

#include "engine/util/NumberText.h"

#include <optional>
#include <string>

namespace engine {

namespace {

// Decodes one code point; malformed bytes read as U+FFFD and advance by one.
char32_t nextCodePoint(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    if (i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

std::optional<Color> parseColor(std::string_view v) {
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

// Applies the tag at s[i] (which is '<') to the style stack; false when it is not a known tag, so it is
// shown as text.
bool applyTag(std::string_view s, std::size_t& i, std::vector<StyledChar>& stack,
              std::vector<std::string>& open) {
    const std::size_t close = s.find('>', i);
    if (close == std::string_view::npos) {
        return false;
    }
    const std::string_view body = s.substr(i + 1, close - i - 1);
    if (!body.empty() && body.front() == '/') {
        const std::string_view name = body.substr(1);
        if (open.empty() || open.back() != name) {
            return false;
        }
        open.pop_back();
        stack.pop_back();
        i = close + 1;
        return true;
    }
    StyledChar next = stack.back();
    std::string name;
    if (body == "b") {
        next.bold = true;
        name = "b";
    } else if (body == "i") {
        next.italic = true;
        name = "i";
    } else if (body.starts_with("color=")) {
        const auto c = parseColor(body.substr(6));
        if (!c) {
            return false;
        }
        // The tag picks the hue; the text's own alpha still applies, so fading a text fades its tags.
        next.color = {c->r, c->g, c->b, c->a * next.color.a};
        next.colorTagged = true;
        name = "color";
    } else if (body.starts_with("size=")) {
        const auto size = parseFloat(body.substr(5));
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
    std::vector<StyledChar> out;
    std::vector<StyledChar> stack{base};
    std::vector<std::string> open;
    std::size_t i = 0;
    while (i < text.size()) {
        if (markup && text[i] == '<' && applyTag(text, i, stack, open)) {
            continue;
        }
        StyledChar c = stack.back();
        c.code = nextCodePoint(text, i);
        out.push_back(c);
    }
    return out;
}

} // namespace engine
