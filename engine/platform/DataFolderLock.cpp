/*
 * Gives one process exclusive use of a data folder through a non-blocking flock on a file inside
 * it. acquire first makes sure the folder exists and can be written, then opens and locks the
 * file. Result starts as Unusable, so the early returns only fill in the message.
 */
#include "engine/platform/DataFolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace engine {

DataFolderLock::Result DataFolderLock::acquire(const std::filesystem::path& folder) {
    Result r;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        r.message = "cannot use the data folder '" + folder.string() + "': " + ec.message();
        return r;
    }
    // Saves are written beside the lock; a folder that only takes the lock would lose them.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        r.message =
            "cannot use the data folder '" + folder.string() + "': " + std::generic_category().message(errno);
        return r;
    }
    const std::filesystem::path file = folder / kFileName;
    // O_NOFOLLOW refuses a link in place of the lock file. O_CLOEXEC keeps the descriptor out of
    // programs the game starts, which could otherwise hold the lock after it exits.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        r.message =
            "cannot use the data folder '" + folder.string() + "': " + std::generic_category().message(errno);
        return r;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, because close may change errno.
        const int why = errno;
        ::close(fd);
        if (why == EWOULDBLOCK) {
            r.outcome = Outcome::InUse;
            r.message = "another copy of the game is already using the data folder '" + folder.string() + "'";
        } else {
            r.message = "cannot lock the data folder '" + folder.string() +
                        "': " + std::generic_category().message(why);
        }
        return r;
    }
    r.outcome = Outcome::Held;
    // The constructor is private, so make_unique cannot reach it.
    r.lock.reset(new DataFolderLock(fd));
    return r;
}

// Closing the descriptor releases the lock; the file itself stays for the next run.
DataFolderLock::~DataFolderLock() {
    ::close(fd_);
}

} // namespace engine
