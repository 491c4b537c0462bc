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
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/WholeFile.h"
#include "support/Files.h"

namespace vorlane::test {
namespace {

using vorlane::ReadFailure;

constexpr size_t kPage = 4096, kSize = size_t{1} << 20;

/// A megabyte of dots that begins and ends with a page of the byte `number`.
std::vector<uint8_t> version(uint8_t number) {
    std::vector<uint8_t> bytes(kSize, '.');
    std::fill_n(bytes.begin(), kPage, number);
    std::fill_n(bytes.end() - kPage, kPage, number);
    return bytes;
}

// A write through a mapping of the file moves neither its size nor, once the page is dirty, its modification time, as
// a file system whose times are coarser than the writes would not either. So only the second reading can tell that
// a reading met a write.
//
// Each version is numbered and writes its first page, then its last. A writer held up between the two leaves the first
// page newer than the last, and no reader can tell that from a whole file: it may be returned. A last page newer than
// the first means that the version was written between the reading of the two, which must be refused.
TEST(WholeFile, AReadingThatMeetsAWriteIsRefusedThoughTheFileKeepsItsSizeAndTime) {
    const TemporaryFolder folder;
    const std::string path = folder / "film";
    write_file(path, {reinterpret_cast<const char*>(version(0).data()), kSize});
    const int file = open(path.c_str(), O_RDWR | O_CLOEXEC);
    auto* const mapped = static_cast<uint8_t*>(mmap(nullptr, kSize, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0));
    ASSERT_NE(mapped, MAP_FAILED);
    // The first write to each page moves the time, which is then put back.
    struct stat original = {}, last_seen = {};
    ASSERT_EQ(fstat(file, &original), 0);
    mapped[0] = mapped[kSize - 1] = 0;
    const timespec times[] = {original.st_atim, original.st_mtim};
    ASSERT_EQ(futimens(file, times), 0);

    std::atomic<bool> written = false;
    // Joined on every way out of the test, since the thread uses its variables.
    const std::jthread writer([&](const std::stop_token& stop) {
        // Numbers that never come back, so that a page can only grow newer.
        for (int number = 1; number <= UINT8_MAX && !stop.stop_requested(); ++number) {
            std::fill_n(mapped, kPage, number);
            std::fill_n(mapped + kSize - kPage, kPage, number);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        written = true;
    });
    int taken = 0, refused = 0;
    for (int reading = 0; !written && (refused < 20 || taken < 20); ++reading) {
        const auto bytes = read_whole_file<std::vector<uint8_t>>(path, kSize);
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
    ASSERT_EQ(fstat(file, &last_seen), 0);
    EXPECT_TRUE(last_seen.st_mtim.tv_sec == original.st_mtim.tv_sec &&
                last_seen.st_mtim.tv_nsec == original.st_mtim.tv_nsec)
        << "the writes moved the time, which the reader may have seen instead";
    munmap(mapped, kSize);
    close(file);
}

TEST(WholeFile, IsReadUpToItsBoundAndRefusedUnopenedOneByteOver) {
    const TemporaryFolder folder;
    const std::string path = folder / "film";
    make_sparse(path, 4096);
    EXPECT_EQ(read_whole_file<std::string>(path, 4096).value(), std::string(4096, '\0'));
    make_sparse(path, 4097);
    const OpenWatch watch(path);
    EXPECT_EQ(read_whole_file<std::vector<uint8_t>>(path, 4096).error(), ReadFailure::too_large);
    EXPECT_FALSE(watch.opened());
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
            EXPECT_TRUE(write_whole_file(path, std::as_bytes(std::span(versions[next]))));
        }
    });
    int failed = 0, readings = 0;
    for (; readings < 100'000 && (readings < 2'000 || renames < 200); ++readings) {
        const auto bytes = read_whole_file<std::string>(path, 8192);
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
