#include "engine/platform/DataFolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace engine {

// A browser tab is the only process that sees its storage, so there is no one to lock out; the lock
// file is still made, which proves the folder takes files.
DataFolderLock::Result DataFolderLock::acquire(const std::filesystem::path& folder) {
    Result r;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        r.message = "cannot use the data folder '" + folder.string() + "': " + ec.message();
        return r;
    }
    const int fd = ::open((folder / kFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        r.message =
            "cannot use the data folder '" + folder.string() + "': " + std::generic_category().message(errno);
        return r;
    }
    r.outcome = Outcome::Held;
    r.lock.reset(new DataFolderLock(fd));
    return r;
}

DataFolderLock::~DataFolderLock() {
    ::close(fd_);
}

} // namespace engine
