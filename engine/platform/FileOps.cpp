/*
 * Implements the disk steps of a save with POSIX calls that return false on failure, and names the
 * temporary files. A caller can write a temporary with writeNew and then rename or link it into
 * place, so the final name does not show a half-written file. current() hands out the replacement
 * held in slot(), or the real operations while that is null.
 */
#include "engine/platform/FileOps.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace engine {
namespace {

FileOps*& slot() {
    static FileOps* ops = nullptr;
    return ops;
}

// write may take fewer bytes than asked: if 4 of 10 go out, the view drops those 4 and the loop
// sends the other 6. A signal before any byte is written gives EINTR and is simply retried.
bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

} // namespace

bool FileOps::writeNew(const std::filesystem::path& path, std::string_view text) {
    // O_EXCL and O_NOFOLLOW: a name planted beforehand (a link to another file) fails the write instead
    // of redirecting it.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    // The sync runs only after a complete write, and its failure counts as a failed save.
    const bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    // close may change errno, so the reason a write or sync failed is kept across it.
    const int savedErrno = errno;
    const bool closed = ::close(fd) == 0;
    errno = savedErrno;
    return ok && closed;
}

bool FileOps::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool FileOps::link(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::link(from.c_str(), to.c_str()) == 0;
}

bool FileOps::remove(const std::filesystem::path& path) {
    return ::unlink(path.c_str()) == 0;
}

FileOps& FileOps::current() {
    static FileOps real;
    FileOps* set = slot();
    return set ? *set : real;
}

void FileOps::setCurrent(FileOps* ops) {
    slot() = ops;
}

// In process 4321 the first name for "save.dat" is "save.dat.tmp.4321.1". It stays in the same
// folder, so a later rename does not cross file systems.
std::filesystem::path uniqueTemporaryPath(const std::filesystem::path& path) {
    static std::atomic<unsigned long long> counter{0};
    std::filesystem::path temporary = path;
    temporary += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(++counter);
    return temporary;
}

// Compares file names only, not folders. For "save.dat", "save.dat.tmp" and "save.dat.tmp.4321.1"
// match, but "save.dat.tmpx" does not.
bool isTemporaryOf(const std::filesystem::path& candidate, const std::filesystem::path& path) {
    const std::string prefix = path.filename().string() + ".tmp";
    const std::string name = candidate.filename().string();
    // The bare ".tmp" is the name older builds wrote through.
    return name.compare(0, prefix.size(), prefix) == 0 &&
           (name.size() == prefix.size() || name[prefix.size()] == '.');
}

} // namespace engine
