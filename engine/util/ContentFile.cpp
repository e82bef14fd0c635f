/*
 * Runs JSON text through a series of gates and hands the root to the caller's reader, turning a
 * failure into a one-line message. loadContentFile reads the bytes and passes them to
 * parseContent, which calls parseChecked and then flattens line breaks in the message.
 * parseChecked tests the size, then runs scan, the parser and the callback, and each stage relies
 * on the earlier ones having passed. ContentReader throws ContentFault with a path, and
 * parseChecked turns that path into a line by searching the text again.
 */
#include "engine/util/ContentFile.h"

#include "engine/util/JsonLocator.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

namespace engine {

namespace {

using nlohmann::json;

/// A fault found before the document exists, at a line of the text.
struct TextFault {
    int line;
    std::string what;
};

// One pass over the text before the parser sees it: the parser recurses per nesting level and throws on
// numbers out of range, so both are refused here with their line.
std::optional<TextFault> scan(std::string_view text, int maxDepth) {
    int line = 1;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
        } else if (c == '"') {
            // Skips the whole string so that brackets and digits inside it are not counted. A
            // backslash takes the next character with it, so an escaped quote does not end the
            // string.
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                if (text[i] == '\\') {
                    ++i;
                } else if (text[i] == '\n') {
                    ++line;
                }
            }
        } else if (c == '[' || c == '{') {
            // Depth starts at 0, so with the default cap of 64 the 65th open bracket is the first
            // refused.
            if (++depth > maxDepth) {
                return TextFault{line, "nests deeper than " + std::to_string(maxDepth) + " levels"};
            }
        } else if (c == ']' || c == '}') {
            --depth;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            std::size_t end = i;
            while (end < text.size() &&
                   std::string_view("0123456789+-.eE").find(text[end]) != std::string_view::npos) {
                ++end;
            }
            const std::string token(text.substr(i, end - i));
            // strtod sets errno only on failure, so an old value has to be cleared first. 1e400
            // becomes infinity and is refused, while a number that underflows to exactly zero
            // passes.
            errno = 0;
            const double value = std::strtod(token.c_str(), nullptr);
            if (!std::isfinite(value) || (errno == ERANGE && value != 0.0)) {
                return TextFault{line, "number " + token + " is out of range"};
            }
            // Leaves i on the token's last character, since the loop's own increment steps past
            // it.
            i = end - 1;
        }
    }
    return std::nullopt;
}

// Digit-only parts are shown as indexes, so "vehicles", "2", "name" gives vehicles[2].name. An
// object key made only of digits looks the same.
std::string joinPath(const std::vector<std::string>& path) {
    std::string out;
    for (const std::string& p : path) {
        const bool index = !p.empty() && p.find_first_not_of("0123456789") == std::string::npos;
        out += index ? "[" + p + "]" : (out.empty() ? "" : ".") + p;
    }
    return out.empty() ? "(document)" : out;
}

std::string at(std::string_view source, int line) {
    return std::string(source) + ":" + std::to_string(line) + ": ";
}

} // namespace

// The key joins the path before the lookup, so a missing member is named in full, although the
// line later found for it is that of its nearest existing parent. The new reader refers into the
// same document and copies no JSON.
ContentReader ContentReader::child(const std::string& key) const {
    auto p = path_;
    p.push_back(key);
    if (!node_.is_object() || !node_.contains(key)) {
        throw ContentFault{p, "is missing"};
    }
    return ContentReader(node_.at(key), p);
}

bool ContentReader::has(const std::string& key) const {
    return node_.is_object() && node_.contains(key);
}

// An empty list gives an empty vector, while a missing one is a fault. Indexes go into the path as
// decimal text, the form jsonLineOf compares against.
std::vector<ContentReader> ContentReader::items(const std::string& key) const {
    const ContentReader list = child(key);
    if (!list.node_.is_array()) {
        list.fail("must be a list");
    }
    std::vector<ContentReader> out;
    for (std::size_t i = 0; i < list.node_.size(); ++i) {
        auto p = list.path_;
        p.push_back(std::to_string(i));
        out.emplace_back(list.node_.at(i), p);
    }
    return out;
}

// A value written as 3.0 is refused, because the parser stores it as floating point. The result is
// narrowed to int at the end, so min and max must lie within the range of int.
int ContentReader::integer(const std::string& key, long long min, long long max) const {
    const ContentReader r = child(key);
    if (!r.node_.is_number_integer()) {
        r.fail("must be a whole number");
    }
    const std::string range = "must be between " + std::to_string(min) + " and " + std::to_string(max);
    // Values above the signed maximum are caught before the conversion, where 18446744073709551615
    // would turn into -1 and could pass a range that includes it.
    if (r.node_.is_number_unsigned() &&
        r.node_.get<unsigned long long>() >
            static_cast<unsigned long long>(std::numeric_limits<long long>::max())) {
        r.fail(range);
    }
    const long long v = r.node_.get<long long>();
    if (v < min || v > max) {
        r.fail(range);
    }
    return static_cast<int>(v);
}

float ContentReader::number(const std::string& key, double min, double max) const {
    const ContentReader r = child(key);
    if (!r.node_.is_number()) {
        r.fail("must be a number");
    }
    const double v = r.node_.get<double>();
    // Written as a negation so that a comparison involving NaN counts as out of range.
    if (!(v >= min && v <= max)) {
        r.fail("is out of range");
    }
    return static_cast<float>(v);
}

std::string ContentReader::text(const std::string& key) const {
    const ContentReader r = child(key);
    if (!r.node_.is_string()) {
        r.fail("must be text");
    }
    return r.node_.get<std::string>();
}

// Only absence gives the empty text; a member that is present but null or a number still faults.
std::string ContentReader::optionalText(const std::string& key) const {
    return has(key) ? text(key) : std::string();
}

void ContentReader::fail(const std::string& what) const {
    throw ContentFault{path_, what};
}

namespace {

std::optional<std::string> parseChecked(std::string_view text, std::string_view sourceName,
                                        const std::function<void(const ContentReader& root)>& read,
                                        const ContentLimits& limits) {
    if (text.size() > limits.maxBytes) {
        return at(sourceName, 1) + "is larger than " + std::to_string(limits.maxBytes) + " bytes";
    }
    if (const std::optional<TextFault> fault = scan(text, limits.maxDepth)) {
        return at(sourceName, fault->line) + fault->what;
    }
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        // This handler has to come before the one for json::exception, its base class, or the byte
        // offset would be lost.
        return at(sourceName, lineOfOffset(text, e.byte)) + "not valid JSON (" + e.what() + ")";
    } catch (const json::exception& e) {
        return at(sourceName, 1) + "not valid JSON (" + e.what() + ")";
    }
    try {
        // Readers hold references into doc, which dies when this function returns, so the callback
        // must copy values out and not keep a reader.
        read(ContentReader(doc, {}));
    } catch (const ContentFault& f) {
        // ContentFault does not derive from std::exception, so it needs a handler of its own.
        return at(sourceName, jsonLineOf(text, f.path)) + joinPath(f.path) + " " + f.what;
    } catch (const std::exception& e) {
        return at(sourceName, 1) + "cannot be read (" + e.what() + ")";
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> parseContent(std::string_view text, std::string_view sourceName,
                                        const std::function<void(const ContentReader& root)>& read,
                                        const ContentLimits& limits) {
    std::optional<std::string> error = parseChecked(text, sourceName, read, limits);
    // The parser quotes the text it stopped at, which may hold line breaks of its own.
    if (error) {
        std::replace_if(
            error->begin(), error->end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    }
    return error;
}

std::optional<std::string> loadContentFile(const std::string& path,
                                           const std::function<void(const ContentReader& root)>& read,
                                           const ContentLimits& limits) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return path + ": cannot be read (missing file?)";
    }
    // The size is tested before reading so that an oversized file is not loaded; parseChecked
    // tests the bytes actually read again.
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > limits.maxBytes) {
        return at(path, 1) + "is larger than " + std::to_string(limits.maxBytes) + " bytes";
    }
    // Binary mode keeps the bytes unchanged, so sizes and offsets agree with the file.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return path + ": cannot be read (missing file?)";
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parseContent(text.str(), path, read, limits);
}

} // namespace engine
