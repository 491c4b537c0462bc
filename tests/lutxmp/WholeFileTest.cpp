#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "lutxmp/WholeFile.h"
#include "support/Files.h"

namespace vorlane::test {
namespace {

using lutxmp::ReadFailure;

/// A megabyte that begins and end with a page of `mark`.
std::string version(char mark) {
    constexpr size_t kPage = 4096;
    std::string bytes(size_t{1} << 20, '.');
    std::fill_n(bytes.begin(), kPage, mark);
    std::fill_n(bytes.end() - kPage, kPage, mark);
    return bytes;
}

// A file system whose times are coarser than the writes leaves the modification time as it was. The writer here puts it
// back after each version, so that only the bytes can tell that a reading met a write: the first page of one version
// and the last of the next.
TEST(WholeFile, AReadingThatMeetsAWriteIsRefusedThoughTheFileKeepsItsTime) {
    const TemporaryFolder folder;
    const std::string path = folder / "film";
    const std::string versions[] = {version('a'), version('b')};
    write_file(path, versions[0]);
    struct stat original = {};
    ASSERT_EQ(stat(path.c_str(), &original), 0);

    std::atomic<bool> done = false;
    std::thread writer([&] {
        const int file = open(path.c_str(), O_WRONLY | O_CLOEXEC);
        const timespec times[] = {original.st_atim, original.st_mtim};
        constexpr size_t kPage = 4096;
        for (int next = 1; !done; next ^= 1) {
            const std::string& bytes = versions[next];
            pwrite(file, bytes.data(), kPage, 0);
            pwrite(file, bytes.data() + bytes.size() - kPage, kPage, static_cast<off_t>(bytes.size() - kPage));
            futimens(file, times);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        close(file);
    });
    int whole = 0, refused = 0;
    for (int reading = 0; reading < 3000 && (refused < 20 || whole < 20); ++reading) {
        const auto bytes = lutxmp::read_whole_file<std::string>(path, versions[0].size());
        if (!bytes) {
            EXPECT_EQ(bytes.error(), ReadFailure::changed);
            ++refused;
            continue;
        }
        ++whole;
        ASSERT_TRUE(*bytes == versions[0] || *bytes == versions[1]) << "a mixture of two versions after " << reading;
    }
    done = true;
    writer.join();
    EXPECT_GT(refused, 0) << "no reading met a write";
    EXPECT_GT(whole, 0);
}

}  // namespace
}  // namespace vorlane::test
