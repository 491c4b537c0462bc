#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "lutxmp/WholeFile.h"
#include "support/Files.h"

namespace vorlane::test {
namespace {

using lutxmp::ReadFailure;

constexpr size_t kPage = 4096, kSize = size_t{1} << 20;

/// A megabyte of dots that begins and ends with a page of the byte `number`.
std::vector<uint8_t> version(uint8_t number) {
    std::vector<uint8_t> bytes(kSize, '.');
    std::fill_n(bytes.begin(), kPage, number);
    std::fill_n(bytes.end() - kPage, kPage, number);
    return bytes;
}

// A file system whose times are coarser than the writes leaves the modification time as it was. The writer here puts it
// back after each version, so that only the bytes can tell that a reading met a write.
//
// Each version is numbered and writes its first page, then its last. A writer held up between the two leaves the first
// page newer than the last, and no reader can tell that from a whole file: it may be returned. A last page newer than
// the first means that the version was written between the reading of the two, which must be refused.
TEST(WholeFile, AReadingThatMeetsAWriteIsRefusedThoughTheFileKeepsItsTime) {
    const TemporaryFolder folder;
    const std::string path = folder / "film";
    write_file(path, {reinterpret_cast<const char*>(version(0).data()), kSize});
    struct stat original = {};
    ASSERT_EQ(stat(path.c_str(), &original), 0);

    std::atomic<bool> written = false;
    // Joined on every way out of the test, since the thread uses its variables.
    const std::jthread writer([&](const std::stop_token& stop) {
        const int file = open(path.c_str(), O_WRONLY | O_CLOEXEC);
        const timespec times[] = {original.st_atim, original.st_mtim};
        // Numbers that never come back, so that a page can only grow newer.
        for (int number = 1; number <= UINT8_MAX && !stop.stop_requested(); ++number) {
            const std::vector<uint8_t> bytes = version(static_cast<uint8_t>(number));
            EXPECT_EQ(pwrite(file, bytes.data(), kPage, 0), ssize_t{kPage});
            EXPECT_EQ(pwrite(file, bytes.data() + kSize - kPage, kPage, kSize - kPage), ssize_t{kPage});
            futimens(file, times);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        close(file);
        written = true;
    });
    int taken = 0, refused = 0;
    for (int reading = 0; !written && (refused < 20 || taken < 20); ++reading) {
        const auto bytes = lutxmp::read_whole_file<std::vector<uint8_t>>(path, kSize);
        if (!bytes) {
            EXPECT_EQ(bytes.error(), ReadFailure::changed);
            ++refused;
            continue;
        }
        ++taken;
        ASSERT_EQ(bytes->size(), kSize);
        const std::span whole(*bytes);
        const uint8_t first = std::ranges::min(whole.first(kPage)), last = std::ranges::max(whole.last(kPage));
        ASSERT_GE(first, last) << "the first page of version " << int{first} << " and the last of " << int{last}
                               << " in reading " << reading;
        ASSERT_EQ(std::ranges::count(whole.subspan(kPage, kSize - 2 * kPage), '.'), kSize - 2 * kPage);
    }
    EXPECT_GT(refused, 0) << "no reading met a write";
    EXPECT_GT(taken, 0);
}

// The cache and the downloader put each new version in place by renaming it over the old one. A reading that meets such
// a rename is not a reading that met a write: it gets one version or the other, whole.
TEST(WholeFile, AFileRenamedIntoPlaceIsReadInOneVersionOrTheOther) {
    const TemporaryFolder folder;
    const std::string path = folder / "film";
    const std::string versions[] = {std::string(4096, 'a'), std::string(8192, 'b')};
    write_file(path, versions[0]);

    std::atomic<int> renames = 0;
    // Joined on every way out of the test, since the thread uses its variables.
    const std::jthread writer([&](const std::stop_token& stop) {
        for (int next = 1; !stop.stop_requested(); next ^= 1, ++renames) {
            EXPECT_TRUE(lutxmp::write_whole_file(path, std::as_bytes(std::span(versions[next]))));
        }
    });
    int failed = 0, readings = 0;
    for (; readings < 100'000 && (readings < 2'000 || renames < 200); ++readings) {
        const auto bytes = lutxmp::read_whole_file<std::string>(path, 8192);
        if (!bytes) {
            ++failed;
            continue;
        }
        EXPECT_TRUE(*bytes == versions[0] || *bytes == versions[1]) << "reading " << readings;
    }
    EXPECT_EQ(failed, 0) << "of " << readings << " readings over " << renames << " renames";
}

}  // namespace
}  // namespace vorlane::test
