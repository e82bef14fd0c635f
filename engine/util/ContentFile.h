#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The one way the game reads an authored JSON content file (economy, levels, ads, chests, ...):
//
//     std::optional<std::string> error = engine::loadContentFile(dir + "/chests.json",
//         [&](const engine::ContentReader& root) {
//             for (const engine::ContentReader& c : root.items("chests")) {
//                 chests.push_back({c.text("name"), c.integer("coins", 0, 100000)});
//             }
//         });
//
// Every fault (a missing or oversized file, text that is not JSON, nesting deeper than the cap, a
// number no double can hold, or a field the reader refuses) comes back as one line
// "FILE:LINE: FIELD WHAT"; no exception escapes. Fill a fresh object inside the reader and move it
// into place only when no error came back, so the game never runs on half-read data.
namespace engine {

/// A fault at a path of the document (object keys and array indexes from the root down).
struct ContentFault {
    std::vector<std::string> path;
    std::string what;
};

/// Walks a content document, keeping the path so that a fault can name its field. Every read checks
/// presence, type and range, and throws ContentFault when one fails.
class ContentReader {
public:
    ContentReader(const nlohmann::json& node, std::vector<std::string> path)
        : node_(node), path_(std::move(path)) {}

    /// The member `key` of this object.
    ContentReader child(const std::string& key) const;
    /// Whether this is an object with a member `key`.
    bool has(const std::string& key) const;
    /// The entries of the list under `key`.
    std::vector<ContentReader> items(const std::string& key) const;
    /// A whole number under `key` from min to max.
    int integer(const std::string& key, long long min, long long max) const;
    /// A number under `key` from min to max.
    float number(const std::string& key, double min, double max) const;
    /// Text under `key`.
    std::string text(const std::string& key) const;
    /// Text under `key`, or empty when there is no such member.
    std::string optionalText(const std::string& key) const;
    /// A fault here, for checks of the caller's own.
    [[noreturn]] void fail(const std::string& what) const;

    const nlohmann::json& json() const { return node_; }
    const std::vector<std::string>& path() const { return path_; }

private:
    const nlohmann::json& node_;
    std::vector<std::string> path_;
};

/// The caps a content file is held to.
struct ContentLimits {
    std::size_t maxBytes = 8 * 1024 * 1024;
    int maxDepth = 64;
};

/// Reads the file at `path` and hands its root to `read`; nullopt when all went well, else the one-line
/// message.
std::optional<std::string> loadContentFile(const std::string& path,
                                           const std::function<void(const ContentReader& root)>& read,
                                           const ContentLimits& limits = {});
/// The same over text in memory; `sourceName` stands for the file in messages.
std::optional<std::string> parseContent(std::string_view text, std::string_view sourceName,
                                        const std::function<void(const ContentReader& root)>& read,
                                        const ContentLimits& limits = {});

} // namespace engine
