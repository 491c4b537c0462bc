#include "platform/LockedFile.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vorlane::platform {

LockedFile::LockedFile(const std::string& path, Mode mode)
    : descriptor_(
          ::open(path.c_str(), (mode == Mode::read ? O_RDONLY : O_RDWR | O_CREAT) | O_NONBLOCK | O_CLOEXEC, 0666)) {
    if (is_open()) TEMP_FAILURE_RETRY(::flock(descriptor_, LOCK_EX));
}

LockedFile::~LockedFile() {
    if (!is_open()) return;
    // Closing alone would leave the lock with a process that the host has forked meanwhile.
    ::flock(descriptor_, LOCK_UN);
    ::close(descriptor_);
}

std::string LockedFile::read() const {
    std::string bytes;
    if (!is_open()) return bytes;
    char block[4096];
    while (const ssize_t count = TEMP_FAILURE_RETRY(::pread(descriptor_, block, sizeof block, bytes.size()))) {
        if (count < 0) throw std::system_error(errno, std::generic_category());
        bytes.append(block, count);
    }
    return bytes;
}

// Renaming a new file over this one would leave whoever waits for the lock with a lock on a file that has gone. So
// it is written in place and cut to length last: the old bytes keep their room on the disk and can be put back.
bool LockedFile::replace(std::string_view bytes) {
    const std::string old_bytes = read();
    if (overwrite(bytes)) return true;
    overwrite(old_bytes);
    return false;
}

bool LockedFile::overwrite(std::string_view bytes) {
    const ssize_t size = std::ssize(bytes);
    return TEMP_FAILURE_RETRY(::pwrite(descriptor_, bytes.data(), size, 0)) == size &&
           ::ftruncate(descriptor_, size) == 0 && ::fdatasync(descriptor_) == 0;
}

}  // namespace vorlane::platform
