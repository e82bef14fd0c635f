#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

/// One process per data folder: an advisory lock on a file in the folder, held for as long as this
/// object lives (the system drops it when the process ends, however it ends).
class DataFolderLock {
public:
    enum class Outcome { Held, InUse, Unusable };

    struct Result {
        Outcome outcome = Outcome::Unusable;
        /// The lock, when held.
        std::unique_ptr<DataFolderLock> lock;
        /// What went wrong, for the player.
        std::string message;
    };

    /// Creates the folder when missing and takes its lock without waiting.
    static Result acquire(const std::filesystem::path& folder);

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    static constexpr const char* kFileName = "stuntcar.lock";

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_;
};

} // namespace engine
