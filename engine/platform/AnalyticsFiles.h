#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace engine {

/// The file operations the analytics queue uses, so a test can make any one of them fail.
class AnalyticsFiles {
public:
    virtual ~AnalyticsFiles() = default;
    /// Size of a file in bytes, 0 when it does not exist.
    virtual std::uintmax_t size(const std::filesystem::path& file) = 0;
    /// Whether the file's last byte is a line break (true for a missing or empty file).
    virtual bool endsWithNewline(const std::filesystem::path& file) = 0;
    /// Appends the bytes; false when they may not all have been written.
    virtual bool append(const std::filesystem::path& file, std::string_view bytes) = 0;
    /// Replaces `to` with `from`; false when nothing changed.
    virtual bool rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    /// Creates the folder and its parents; false on failure.
    virtual bool makeFolder(const std::filesystem::path& folder) = 0;

    /// The real file system.
    static AnalyticsFiles& disk();
};

} // namespace engine
