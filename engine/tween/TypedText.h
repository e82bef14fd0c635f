#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

/// Which random characters stand in for the part of a typed text not revealed yet.
enum class ScrambleMode {
    /// Nothing stands in: the old text shows after the revealed part.
    None,
    /// Letters a-z and A-Z.
    All,
    /// Letters A-Z.
    Uppercase,
    /// Letters a-z.
    Lowercase,
    /// Digits 0-9.
    Numerals,
    /// The characters given with the options.
    Custom,
};

/// How a typed text is revealed.
struct TypedTextOptions {
    /// Treats `<...>` tags as markup: never split, never counted as characters.
    bool richText = false;
    /// What stands in for the characters not revealed yet.
    ScrambleMode scramble = ScrambleMode::None;
    /// The stand-in characters for ScrambleMode::Custom (UTF-8).
    std::string scrambleChars;
};

/// A text typed over an old one from left to right. Characters are UTF-8 code points; with rich text,
/// tags come along with the characters around them and tags opened in the revealed part are closed
/// there. Until the last character is revealed, the rest of the old text (or, when scrambling, random
/// characters up to the new text's length) follows the revealed part.
class TypedText {
public:
    /// Typing `to` over `from`.
    TypedText(const std::string& from, const std::string& to, TypedTextOptions options);

    /// The text with the fraction `progress` (0..1) of the new text's characters revealed; scrambled
    /// characters come from Random::global().
    std::string at(float progress) const;
    /// Characters (tags not counted) of the new text.
    std::size_t length() const { return toVisible_; }

private:
    struct Token {
        std::size_t begin;
        std::size_t size;
        bool tag;
    };

    static std::vector<Token> split(const std::string& text, bool richText);
    void appendRevealed(std::string& out, std::size_t count) const;
    void appendRest(std::string& out, std::size_t count) const;

    std::string from_;
    std::string to_;
    TypedTextOptions options_;
    std::vector<Token> fromTokens_;
    std::vector<Token> toTokens_;
    std::string scramble_;
    std::vector<Token> scrambleTokens_;
    std::size_t toVisible_ = 0;
};

} // namespace engine
