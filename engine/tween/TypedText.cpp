/*
 * Builds the in-between strings of a typing effect. The constructor cuts the old and new texts
 * into tokens, each a tag or one character, stored as offsets into the kept strings. `at` turns
 * progress into a number of revealed characters, then joins the revealed start of the new text
 * with what follows it: the tail of the old text or random characters. Nothing is remembered
 * between calls, so progress may jump or run backwards.
 */
#include "engine/tween/TypedText.h"

#include "engine/core/Assert.h"
#include "engine/util/Random.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace engine {

namespace {

// Reads the length of a UTF-8 character from its first byte. Bytes that cannot start a longer one
// count as 1, so `split` moves forward whatever the input holds.
std::size_t codePointLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) {
        return 4;
    }
    if (lead >= 0xE0 && lead < 0xF0) {
        return 3;
    }
    if (lead >= 0xC0 && lead < 0xE0) {
        return 2;
    }
    return 1;
}

bool closing(std::string_view tag) {
    return tag.size() > 2 && tag[1] == '/';
}

// "b" for <b>, </b> and <b=1>; "color" for <color=#ff0000>.
std::string_view tagName(std::string_view tag) {
    // Skips "</" or "<", so an opening tag and its closing tag give the same name and can be
    // matched.
    const std::size_t begin = closing(tag) ? 2 : 1;
    const std::size_t end = tag.find_first_of("= />", begin);
    return tag.substr(begin, end - begin);
}

std::string charactersFor(const TypedTextOptions& options) {
    switch (options.scramble) {
    case ScrambleMode::None:
        return {};
    case ScrambleMode::All:
        return "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    case ScrambleMode::Uppercase:
        return "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    case ScrambleMode::Lowercase:
        return "abcdefghijklmnopqrstuvwxyz";
    case ScrambleMode::Numerals:
        return "0123456789";
    case ScrambleMode::Custom:
        ENGINE_ASSERT(!options.scrambleChars.empty(), "custom scrambling needs characters");
        return options.scrambleChars;
    }
    return {};
}

} // namespace

// The initialisers rely on the order of the members in the class: the strings and options must
// exist before `split` and `charactersFor` read them.
TypedText::TypedText(const std::string& from, const std::string& to, TypedTextOptions options)
    : from_(from), to_(to), options_(std::move(options)), fromTokens_(split(from_, options_.richText)),
      toTokens_(split(to_, options_.richText)), scramble_(charactersFor(options_)),
      scrambleTokens_(split(scramble_, false)) {
    toVisible_ = static_cast<std::size_t>(
        std::count_if(toTokens_.begin(), toTokens_.end(), [](const Token& t) { return !t.tag; }));
}

std::vector<TypedText::Token> TypedText::split(const std::string& text, bool richText) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        // A '<' with no '>' after it falls through and counts as an ordinary character.
        if (richText && text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            if (close != std::string::npos) {
                tokens.push_back({i, close + 1 - i, true});
                i = close + 1;
                continue;
            }
        }
        // A character cut off at the end of the text is shortened to the bytes that are left, so
        // no token reaches past the string.
        const std::size_t size =
            std::min(codePointLength(static_cast<unsigned char>(text[i])), text.size() - i);
        tokens.push_back({i, size, false});
        i += size;
    }
    return tokens;
}

std::string TypedText::at(float progress) const {
    // Rounds down, so a character appears only once its full share of progress is reached: with 4
    // characters, 0.6 gives 2.4 and shows 2.
    const auto count = progress <= 0.0f
                           ? std::size_t{0}
                           : static_cast<std::size_t>(std::floor(progress * static_cast<float>(toVisible_)));
    // The finished text is returned unchanged, trailing tags included. An empty new text ends up
    // here at any progress.
    if (count >= toVisible_) {
        return to_;
    }
    std::string out;
    out.reserve(std::max(from_.size(), to_.size()) + 16);
    appendRevealed(out, count);
    appendRest(out, count);
    return out;
}

// For "<b>Hi</b>!" and a count of 1, this copies "<b>H", stops at "i" and adds "</b>" because the
// new text closes it later. With a count of 2 the real "</b>" is copied and nothing is left to
// close.
void TypedText::appendRevealed(std::string& out, std::size_t count) const {
    const std::string_view to(to_);
    std::vector<std::string_view> open;
    std::size_t seen = 0;
    std::size_t i = 0;
    for (; i < toTokens_.size(); ++i) {
        const Token& token = toTokens_[i];
        const std::string_view text = to.substr(token.begin, token.size);
        if (!token.tag) {
            if (seen == count) {
                break;
            }
            out += text;
            ++seen;
            continue;
        }
        // Searches from the innermost open tag outwards, so a closing tag pairs with the latest
        // opening of that name.
        const auto match = std::find(open.rbegin(), open.rend(), tagName(text));
        // Past the last revealed character only tags that close something come along; an opening tag
        // belongs to characters not shown yet.
        if (seen == count && (!closing(text) || match == open.rend())) {
            break;
        }
        out += text;
        if (!closing(text)) {
            open.push_back(tagName(text));
        } else if (match != open.rend()) {
            // `base()` points one past a reverse iterator's element; stepping on once first makes
            // it point at the match itself.
            open.erase(std::next(match).base());
        }
    }
    // Close what the revealed part left open, where the new text closes it later; tags that never close
    // (a sprite, a line break) stay as they are.
    const std::size_t rest = i < toTokens_.size() ? toTokens_[i].begin : to.size();
    // Goes from the innermost tag outwards, so the added closers nest properly.
    for (auto name = open.rbegin(); name != open.rend(); ++name) {
        std::string closer = "</";
        closer += *name;
        closer += '>';
        if (to.find(closer, rest) != std::string_view::npos) {
            out += closer;
        }
    }
}

void TypedText::appendRest(std::string& out, std::size_t count) const {
    if (options_.scramble == ScrambleMode::None) {
        std::size_t seen = 0;
        for (const Token& token : fromTokens_) {
            // Skips as many old characters as were revealed and copies the rest: "Hello" with a
            // count of 2 gives "llo". An old text that is no longer than the count adds nothing.
            if (!token.tag && seen++ == count) {
                out.append(from_, token.begin, std::string::npos);
                return;
            }
        }
        return;
    }
    Random& rng = Random::global();
    const int choices = static_cast<int>(scrambleTokens_.size());
    // Draws one character for each one still hidden, anew on every call, so the tail changes even
    // at the same progress.
    for (std::size_t i = count; i < toVisible_; ++i) {
        const Token& pick = scrambleTokens_[static_cast<std::size_t>(rng.range(0, choices))];
        out.append(scramble_, pick.begin, pick.size);
    }
}

} // namespace engine
