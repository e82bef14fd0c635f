#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// The disk steps every crash-safe save is made of. The game uses the real ones; tests put in their own
/// to fail or stop the process at any single step and then check what a restart finds.
class FileOps {
public:
    virtual ~FileOps() = default;

    /// Creates `path` as a new file (never reusing a name or following a link there), writes all of
    /// `text` and syncs it to disk. False when any part fails.
    virtual bool writeNew(const std::filesystem::path& path, std::string_view text);
    /// Renames `from` to `to`, replacing `to`.
    virtual bool rename(const std::filesystem::path& from, const std::filesystem::path& to);
    /// Makes `to` a second name of `from`; fails when `to` exists.
    virtual bool link(const std::filesystem::path& from, const std::filesystem::path& to);
    /// Removes the name `path`.
    virtual bool remove(const std::filesystem::path& path);

    /// The operations in use: those last set, else the real ones.
    static FileOps& current();
    /// Sets the operations in use (not owned); null goes back to the real ones.
    static void setCurrent(FileOps* ops);
};

/// A name beside `path` that no other write of this process has used: path + ".tmp." + pid + "." + n.
std::filesystem::path uniqueTemporaryPath(const std::filesystem::path& path);
/// The part of a temporary name before ".tmp.": the file it was written for.
bool isTemporaryOf(const std::filesystem::path& candidate, const std::filesystem::path& path);

} // namespace engine
