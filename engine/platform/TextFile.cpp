#include "engine/platform/TextFile.h"

#include "engine/platform/FileOps.h"
#include "engine/util/Log.h"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace {

constexpr size_t kReadChunk = 64 * 1024;

AtomicWriteHook& hookSlot() {
    static AtomicWriteHook hook;
    return hook;
}

// Call this straight after the failure, before another call can change errno.
std::string lastError() {
    return std::generic_category().message(errno);
}

// Closes the descriptor on every way out of a function.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    // Keeps errno, so a failed write is reported with its own reason rather than the close's.
    ~FileDescriptor() {
        if (fd_ >= 0) {
            const int savedErrno = errno;
            ::close(fd_);
            errno = savedErrno;
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    // Closes now so that the error a close can report is not lost.
    bool close() {
        // Forgets the descriptor first, so the destructor cannot close the same number again after
        // it has been reused for another file.
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// The rename is only durable once the folder entry itself reaches the disk.
void syncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the working folder.
    FileDescriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) {
        ::fsync(fd.get());
    }
}

} // namespace

std::optional<std::string> readTextFile(const std::filesystem::path& path) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        // A missing file is the normal first run, not an error.
        if (errno != ENOENT) {
            Log::error("Could not open " + path.string() + ": " + lastError());
        }
        return std::nullopt;
    }
    std::string contents;
    char chunk[kReadChunk];
    for (;;) {
        const ssize_t count = ::read(fd.get(), chunk, sizeof chunk);
        // Zero means end of file, so an empty file gives an empty string rather than nullopt.
        if (count == 0) {
            return contents;
        }
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            Log::error("Could not read " + path.string() + ": " + lastError());
            return std::nullopt;
        }
        contents.append(chunk, static_cast<size_t>(count));
    }
}

bool writeTextFileAtomic(const std::filesystem::path& path, std::string_view text) {
    FileOps& ops = FileOps::current();
    const std::filesystem::path temporary = uniqueTemporaryPath(path);
    std::string failure;
    if (!ops.writeNew(temporary, text)) {
        failure = lastError();
    } else if (const AtomicWriteHook& hook = hookSlot(); hook && !hook(temporary)) {
        failure = "interrupted before the rename";
    } else if (!ops.rename(temporary, path)) {
        failure = lastError();
    }
    if (!failure.empty()) {
        ops.remove(temporary);
        Log::error("Could not save " + path.string() + ": " + failure);
        return false;
    }
    syncFolder(path.parent_path());
    return true;
}

// Kept until replaced, so a test that installs a hook must remove it afterwards.
void setAtomicWriteHook(AtomicWriteHook hook) {
    hookSlot() = std::move(hook);
}

} // namespace engine
