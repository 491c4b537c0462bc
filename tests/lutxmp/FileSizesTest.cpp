#include <filesystem>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "Samples.h"
#include "core/WholeFile.h"
#include "lutxmp/CameraLutXmp.h"
#include "lutxmp/FileSizes.h"
#include "lutxmp/MLutXmp.h"
#include "support/Files.h"
#include "support/LutFiles.h"
#include "support/Pictures.h"

namespace vorlane::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using vorlane::read_whole_file;
using vorlane::ReadFailure;

/// A file of exactly the bound is read whole; one byte more is refused unopened, with a clear error.
template <class Reader>
void expect_read_up_to_the_bound(const std::string& path, size_t luts) {
    SCOPED_TRACE(path);
    const size_t bound = lutxmp::largest_lut_file({"", "", luts});
    make_sparse(path, bound);
    // Read whole, its zeros are then no packet.
    EXPECT_THAT(Reader::Open(path, kKey).error().message(), HasSubstr(path + " could not be parsed"));
    make_sparse(path, bound + 1);
    const OpenWatch watch(path);
    EXPECT_THAT(Reader::Open(path, kKey).error().message(),
                HasSubstr(path + " is larger than a file of the largest LUTs"));
    EXPECT_FALSE(watch.opened());
}

TEST(LargeFileSizes, ALutFileIsReadUpToItsBoundAndRefusedUnopenedPastIt) {
    const TemporaryFolder folder;
    expect_read_up_to_the_bound<CameraLutXmp>(folder / "camera", 1);
    expect_read_up_to_the_bound<MLutXmp>(folder / "film", 3);
}

// The bounds count on a writer that leaves its pictures uncompressed and adds nothing; here one that does so for the
// largest LUTs. The payloads follow each other in the packet, so that three cost three times one.
TEST(LargeFileSizes, APlainlyWrittenFilmOfTheLargestLutsIsWithinTheBounds) {
    const Bytes picture = uncompressed_png(kLargestLutSide, kLargestLutSide);
    ASSERT_GT(picture.size(), kLargestLutSide * kLargestLutSide * 8);
    EXPECT_LE(picture.size(), kLargestLutPicture);
    const size_t none = multi_lut_file({}, kKey).size(), one = multi_lut_file({picture}, kKey).size();
    EXPECT_LE(none + 3 * (one - none), lutxmp::largest_lut_file({"", "", 3}));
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
        EXPECT_EQ(read_whole_file<std::string>(path, 4096).error(), ReadFailure::not_a_file);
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
