/*
 * Gives tests temporary folders, whole-file reading and writing, the log's text and a watch on
 * file opens. The writers throw on failure, while reading a file that is missing gives an empty
 * string.
 */
#include "support/Files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace vorlane::test {

TemporaryFolder::TemporaryFolder() {
    // `mkdtemp` overwrites the six X's in this buffer, so the path is taken from it only
    // afterwards.
    std::string name = std::filesystem::temp_directory_path() / "vorlane-test-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code `remove_all` reports failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string read_file(const std::filesystem::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void write_file(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    if (!(std::ofstream(path, std::ios::binary) << bytes)) throw std::runtime_error("cannot write " + path.string());
}

// VORLANE_LOGFILE must be set by then, since a null path cannot be read.
std::string logged() { return read_file(std::getenv("VORLANE_LOGFILE")); }

void make_sparse(const std::filesystem::path& path, uintmax_t size) {
    write_file(path, "");
    std::filesystem::resize_file(path, size);
}

OpenWatch::OpenWatch(const std::string& path) : watch_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    EXPECT_GE(inotify_add_watch(watch_, path.c_str(), IN_OPEN), 0) << path;
}

OpenWatch::~OpenWatch() { close(watch_); }

// The descriptor does not block, so without events `read` fails at once and the answer is false.
// Events that were read are gone from the queue.
bool OpenWatch::opened() const {
    char events[4096];
    return read(watch_, events, sizeof events) > 0;
}

}  // namespace vorlane::test
