/*
 * Handles paths, folders, copies and raw writes on top of POSIX and the standard streams. The
 * helpers in `file` report plain success or failure, and `platform::create_directories` turns the
 * result of `mkdir_p` into an `Error` with a readable text.
 */
#include "core/Files.h"

#include <cerrno>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

namespace vorlane::platform {

Error access(const std::string& path, int mode) {
    if (::access(path.c_str(), mode) == 0) return Error();
    return Error(CommonError::NO_PERMISSION,
                 error_string("File %s could not be found or has no certain permissions", path.c_str()));
}

Error create_directories(const std::string& path) {
    if (file::mkdir_p(path, 0700) == 0) return Error();
    return Error(CommonError::NO_PERMISSION,
                 error_string("Directory %s could not be found or user has no certain permissions", path.c_str()));
}

std::FILE* fopen(const std::string& path, const std::string& mode) { return std::fopen(path.c_str(), mode.c_str()); }

}  // namespace vorlane::platform

namespace vorlane::file {
namespace {

constexpr size_t kLongestPath = 255;

/// Looks only after trying, so that losing a race to another process that makes the same folder is no failure.
bool ensure_directory(const std::string& path, mode_t mode) {
    struct stat status {};
    return ::mkdir(path.c_str(), mode) == 0 || (::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode));
}

}  // namespace

std::string last_component(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Without a dot `rfind` gives npos, and the whole path comes back.
std::string deleting_extension(const std::string& path) { return path.substr(0, path.rfind('.')); }

bool copy_file(const std::string& from, const std::string& to) {
    std::ifstream source(from, std::ios::binary);
    // Checked before the target is opened, since opening truncates it: a source that cannot be
    // opened leaves an old target as it was.
    if (!source) return false;
    std::ofstream target(to, std::ios::binary);
    // Inserting an empty buffer counts as a failure of the stream.
    if (source.peek() != std::ifstream::traits_type::eof()) target << source.rdbuf();
    // Closing flushes the last buffered bytes, so a failure there still shows in the test below.
    target.close();
    return !source.fail() && !target.fail();
}

int mkdir_p(const std::string& path, mode_t mode) {
    if (path.empty() || path.size() > kLongestPath) return -1;
    // The search starts at 1 to pass over a leading slash: "/a/b" makes "/a" here and "/a/b" after
    // the loop.
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        if (!ensure_directory(path.substr(0, slash), mode)) return -1;
    }
    return ensure_directory(path, mode) ? 0 : -1;
}

bool write_all(int descriptor, std::span<const std::byte> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        // An interrupted call wrote nothing, so the same bytes are tried again.
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        if (written == 0) {
            // A write of 0 bytes does not set `errno`, so the caller would otherwise see a stale
            // value.
            errno = ENOSPC;
            return false;
        }
        bytes = bytes.subspan(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace vorlane::file
