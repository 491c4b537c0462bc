#include "platform/LockedFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vorlane::platform {

LockedFile::LockedFile(const std::string& path, Mode mode, size_t largest) : largest_(largest) {
    auto opened = open_regular_file(path, mode == Mode::read ? O_RDONLY : O_RDWR | O_CREAT, largest);
    if (!opened) {
        failure_ = opened.error();
        return;
    }
    descriptor_ = opened->release();
    TEMP_FAILURE_RETRY(::flock(descriptor_, LOCK_EX));
}

LockedFile::~LockedFile() {
    if (!is_open()) return;
    // Closing alone would leave the lock with a process that the host has forked meanwhile.
    ::flock(descriptor_, LOCK_UN);
    ::close(descriptor_);
}

nonstd::expected<std::string, ReadFailure> LockedFile::read() const {
    if (!is_open()) return std::string();
    return read_opened_file<std::string>(descriptor_, largest_);
}

// Renaming a new file over this one would leave whoever waits for the lock with a lock on a file that has gone. So
// it is written in place and cut to length last: the old bytes keep their room on the disk and can be put back.
bool LockedFile::replace(std::string_view bytes) {
    // Neither what cannot be put back, nor what would not be read again, replaces what is there.
    const auto old_bytes = read();
    if (!old_bytes || bytes.size() > largest_) return false;
    if (overwrite(bytes)) return true;
    overwrite(*old_bytes);
    return false;
}

bool LockedFile::overwrite(std::string_view bytes) {
    const ssize_t size = std::ssize(bytes);
    return TEMP_FAILURE_RETRY(::pwrite(descriptor_, bytes.data(), size, 0)) == size &&
           ::ftruncate(descriptor_, size) == 0 && ::fdatasync(descriptor_) == 0;
}

}  // namespace vorlane::platform
