#pragma once

#include "engine/platform/FileOps.h"

#include <fcntl.h>
#include <string_view>
#include <unistd.h>

namespace testing_support {

/// File operations that count every disk step and make the process "die" at a chosen one: that step is
/// cut short (a write leaves half its text, unsynced; a rename, link or removal does not happen) and no
/// later step reaches the disk, as after a kill. Without a chosen step it only counts.
class FaultyFileOps : public engine::FileOps {
public:
    explicit FaultyFileOps(int dieAt = -1) : dieAt_(dieAt) {}

    bool writeNew(const std::filesystem::path& path, std::string_view text) override {
        if (!alive()) {
            if (justDied_) {
                writeHalf(path, text);
            }
            return false;
        }
        return engine::FileOps::writeNew(path, text);
    }
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return alive() && engine::FileOps::rename(from, to);
    }
    bool link(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return alive() && engine::FileOps::link(from, to);
    }
    bool remove(const std::filesystem::path& path) override {
        return alive() && engine::FileOps::remove(path);
    }

    /// Steps asked for so far, including those after the death.
    int steps() const { return steps_; }
    bool died() const { return dieAt_ >= 0 && steps_ > dieAt_; }

private:
    bool alive() {
        justDied_ = steps_ == dieAt_;
        ++steps_;
        return !died();
    }
    static void writeHalf(const std::filesystem::path& path, std::string_view text) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            [[maybe_unused]] const ssize_t n = ::write(fd, text.data(), text.size() / 2);
            ::close(fd);
        }
    }

    int dieAt_;
    int steps_ = 0;
    bool justDied_ = false;
};

/// Puts fault-injecting operations in place for a scope.
class ScopedFileOps {
public:
    explicit ScopedFileOps(engine::FileOps& ops) { engine::FileOps::setCurrent(&ops); }
    ~ScopedFileOps() { engine::FileOps::setCurrent(nullptr); }
    ScopedFileOps(const ScopedFileOps&) = delete;
    ScopedFileOps& operator=(const ScopedFileOps&) = delete;
};

} // namespace testing_support
