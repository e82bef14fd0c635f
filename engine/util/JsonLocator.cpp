/*
 * Maps a key path or a byte offset in JSON text to a line number, and a key path to readable text.
 * jsonLineOf builds a fresh Scanner, whose locate descends one path part per call and steps over
 * unwanted siblings with skipValue. Position and line move forward together and are not rewound,
 * so a Scanner serves one search. Lines are counted only in skipSpace, which suffices because
 * valid JSON has no raw line break inside a string.
 */
#include "engine/util/JsonLocator.h"

#include <algorithm>

namespace engine {

namespace {

// A forgiving scanner: it only has to walk text that a real parser already accepted.
class Scanner {
public:
    explicit Scanner(std::string_view s) : s_(s) {}

    int locate(const std::vector<std::string>& path, std::size_t depth) {
        skipSpace();
        // Taken after the white space, so it is where the value starts and not where its key
        // stands.
        const int here = line_;
        if (depth == path.size() || i_ >= s_.size()) {
            return here;
        }
        if (s_[i_] == '{') {
            ++i_;
            for (;;) {
                skipSpace();
                if (i_ >= s_.size() || s_[i_] == '}') {
                    return here;
                }
                const std::string key = readString();
                skipSpace();
                if (i_ < s_.size() && s_[i_] == ':') {
                    ++i_;
                }
                if (key == path[depth]) {
                    return locate(path, depth + 1);
                }
                skipValue();
                skipSpace();
                if (i_ < s_.size() && s_[i_] == ',') {
                    ++i_;
                }
            }
        }
        if (s_[i_] == '[') {
            ++i_;
            for (std::size_t index = 0;; ++index) {
                skipSpace();
                if (i_ >= s_.size() || s_[i_] == ']') {
                    return here;
                }
                if (std::to_string(index) == path[depth]) {
                    return locate(path, depth + 1);
                }
                skipValue();
                skipSpace();
                if (i_ < s_.size() && s_[i_] == ',') {
                    ++i_;
                }
            }
        }
        return here;
    }

private:
    void skipSpace() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\r' || s_[i_] == '\n')) {
            if (s_[i_] == '\n') {
                ++line_;
            }
            ++i_;
        }
    }

    // Drops the backslash of an escape and keeps the next character, so an escaped quote does not
    // end the string.
    std::string readString() {
        std::string out;
        if (i_ >= s_.size() || s_[i_] != '"') {
            return out;
        }
        ++i_;
        while (i_ < s_.size() && s_[i_] != '"') {
            if (s_[i_] == '\\' && i_ + 1 < s_.size()) {
                ++i_;
            }
            out += s_[i_++];
        }
        ++i_;
        return out;
    }

    void skipValue() {
        skipSpace();
        if (i_ >= s_.size()) {
            return;
        }
        const char c = s_[i_];
        if (c == '"') {
            readString();
        } else if (c == '{' || c == '[') {
            const char close = c == '{' ? '}' : ']';
            ++i_;
            for (;;) {
                skipSpace();
                if (i_ >= s_.size()) {
                    return;
                }
                if (s_[i_] == close) {
                    ++i_;
                    return;
                }
                // Commas and colons are stepped over alike, so the keys and values of an object
                // are both skipped as plain values.
                if (s_[i_] == ',' || s_[i_] == ':') {
                    ++i_;
                    continue;
                }
                skipValue();
            }
        } else {
            while (i_ < s_.size() && std::string_view(",]} \t\r\n").find(s_[i_]) == std::string_view::npos) {
                ++i_;
            }
        }
    }

    std::string_view s_;
    std::size_t i_ = 0;
    int line_ = 1;
};

} // namespace

int jsonLineOf(std::string_view text, const std::vector<std::string>& path) {
    return Scanner(text).locate(path, 0);
}

int lineOfOffset(std::string_view text, std::size_t offset) {
    const std::size_t end = std::min(offset, text.size());
    return 1 +
           static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

std::string jsonPathText(const std::vector<std::string>& path) {
    std::string out;
    for (const std::string& p : path) {
        const bool index = !p.empty() && p.find_first_not_of("0123456789") == std::string::npos;
        out += index ? "[" + p + "]" : (out.empty() ? "" : ".") + p;
    }
    return out.empty() ? "(document)" : out;
}

} // namespace engine
