#include <filesystem>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "Samples.h"
#include "lutxmp/CameraLutXmp.h"
#include "lutxmp/FileSizes.h"
#include "lutxmp/MLutXmp.h"
#include "lutxmp/WholeFile.h"
#include "support/Files.h"
#include "support/LutFiles.h"

namespace vorlane::test {
namespace {

namespace fs = std::filesystem;
using lutxmp::read_whole_file;
using lutxmp::ReadFailure;
using testing::HasSubstr;

/// A file of this size that takes no room on the disk.
void make_sparse(const std::string& path, uintmax_t size) {
    write_file(path, "");
    fs::resize_file(path, size);
}

/// Whether anything opens the file while it is watched.
class OpenWatch {
public:
    explicit OpenWatch(const std::string& path) : watch_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        EXPECT_GE(inotify_add_watch(watch_, path.c_str(), IN_OPEN), 0) << path;
    }
    ~OpenWatch() { close(watch_); }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    bool opened() const {
        char events[4096];
        return read(watch_, events, sizeof events) > 0;
    }

private:
    int watch_;
};

TEST(FileSizes, AFileLargerThanItsBoundIsRefusedUnopened) {
    const TemporaryFolder folder;
    const std::string path = folder / "film";
    make_sparse(path, 4096);
    EXPECT_EQ(read_whole_file<std::string>(path, 4096).value(), std::string(4096, '\0'));
    make_sparse(path, 4097);
    const OpenWatch watch(path);
    EXPECT_EQ(read_whole_file<lutxmp::Bytes>(path, 4096).error(), ReadFailure::too_large);
    EXPECT_FALSE(watch.opened());
}

// Read, each would take its size twice over, and then hold no LUT. A camera file holds one LUT, a film three.
TEST(FileSizes, ALutFileLargerThanOneOfTheLargestLutsIsRefusedUnread) {
    const TemporaryFolder folder;
    const std::string camera = folder / "camera", film = folder / "film";
    make_sparse(camera, uintmax_t{600} << 20);
    make_sparse(film, uintmax_t{2600} << 20);
    const OpenWatch camera_watch(camera), film_watch(film);
    EXPECT_THAT(CameraLutXmp::Open(camera, kKey).error().message(),
                HasSubstr(camera + " is larger than a file of the largest LUTs"));
    EXPECT_THAT(MLutXmp::Open(film, kKey).error().message(),
                HasSubstr(film + " is larger than a file of the largest LUTs"));
    EXPECT_FALSE(camera_watch.opened());
    EXPECT_FALSE(film_watch.opened());
}

// Opening a terminal may make it the process's own, and a pipe without a writer would wait for one.
TEST(FileSizes, ADeviceOrAPipeInAFilesPlaceIsRefusedUnopened) {
    const TemporaryFolder folder;
    const std::string pipe = folder / "pipe", terminal = folder / "terminal", null = folder / "null";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::vector<std::string> paths = {pipe, folder.path()};
    for (const auto& [path, device] : {std::pair{terminal, makedev(5, 0)}, {null, makedev(1, 3)}}) {
        if (mknod(path.c_str(), S_IFCHR | 0600, device) == 0) paths.push_back(path);
    }
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const OpenWatch watch(path);
        EXPECT_EQ(read_whole_file<std::string>(path, 4096).error(), ReadFailure::missing);
        EXPECT_THAT(MLutXmp::Open(path, kKey).error().message(), HasSubstr("could not be opened or found"));
        EXPECT_FALSE(watch.opened());
    }
}

TEST(FileSizes, ACacheFileLargerThanItsBoundIsAMissAndIsWrittenAnew) {
    const TemporaryFolder folder;
    const std::string path = folder / "abc", cache = folder / "cache";
    fs::create_directory(cache);
    write_file(path, camera_lut_file(kFirst, kKey));
    const CameraLutXmp first = CameraLutXmp::Open(path, kKey, cache).value();
    const std::string payload = first.get_cache_path().insert(0, cache) + ".clut";
    const std::string meta = first.get_cache_meta_path().insert(0, cache);
    for (const auto& [name, size] :
         {std::pair{payload, lutxmp::kLargestEncryptedPayload + 1}, {meta, lutxmp::kLargestCacheMetadata + 1}}) {
        SCOPED_TRACE(name);
        make_sparse(name, size);
        EXPECT_EQ(CameraLutXmp::Open(path, kKey, cache).value().get_clut(), kFirst);
        EXPECT_LT(fs::file_size(name), 4096u);
    }
}

}  // namespace
}  // namespace vorlane::test
