/*
 * Follows LUT files through the disk cache: what an opening stores, when the cache answers in
 * place of the file, and what happens when either is damaged, missing or being rewritten. The
 * first successful opening with a payload fills the cache, later ones read it, and a forced one
 * reads the LUT file again. Tests therefore often remove or replace "abc" between two openings, to
 * tell from the result which source was used. The fixture changes the working directory of the
 * process, on which the relative paths depend.
 */
#include <csignal>
#include <set>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include "Samples.h"
#include "lutxmp/CameraLutXmp.h"
#include "lutxmp/FileSizes.h"
#include "lutxmp/MLutXmp.h"
#include "support/Downloader.h"
#include "support/Files.h"
#include "support/LutFiles.h"

namespace vorlane::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

/// Works in a folder of its own on the LUT file "abc", so that the names of the cache files are known.
class DiskCache : public testing::Test {
protected:
    DiskCache() {
        fs::current_path(folder_.path());
        fs::create_directory("cache");
        write_lut(multi_lut_file({kFirst, kSecond}, kKey, {{"nsid", "old"}}));
    }
    // Leaves the folder before the members are destroyed, so that folder_ is no longer the working
    // directory when its turn comes.
    ~DiskCache() override { fs::current_path(previous_folder_); }

    static void write_lut(const std::string& text) { write_file("./abc", text); }
    // With force the LUT file is read even where a cache exists, and the cache is renewed from it.
    static auto open_film(bool force = false) { return MLutXmp::Open("abc", kKey, "cache", force); }
    // The slash at the end makes no difference to the names of the cache files.
    static auto open_camera() { return CameraLutXmp::Open("abc", kKey, "cache/"); }

    // A set, since a directory is listed in no fixed order and the tests compare with sorted
    // names.
    static std::set<fs::path> cache_files() { return {fs::directory_iterator("cache"), {}}; }

    const std::string film_ = "cache/mlut_4220206313085259313";
    const std::string camera_ = "cache/clut_4220206313085259313";

private:
    // Initialized before the constructor's body changes the working directory, so it holds the
    // folder to go back to.
    const fs::path previous_folder_ = fs::current_path();
    const TemporaryFolder folder_;
};

TEST_F(DiskCache, KeepsAttributesAsJsonAndEachPayloadAsAStreamOfItsOwn) {
    const MLutXmp film = open_film().value();
    const CameraLutXmp camera = open_camera().value();
    EXPECT_THAT(cache_files(),
                ElementsAre(camera_ + ".clut", camera_ + ".meta", film_ + ".clut0", film_ + ".clut1", film_ + ".meta"));
    EXPECT_EQ(bytes(read_file(camera_ + ".clut")), kFirstEncrypted);
    EXPECT_EQ(bytes(read_file(film_ + ".clut0")), kFirstEncrypted);
    // Not kSecondEncryptedAfterFirst: the cipher starts anew for each file, so one payload can be
    // read without those before it.
    EXPECT_EQ(bytes(read_file(film_ + ".clut1")), kSecondEncrypted);
    EXPECT_THAT(read_file(camera_ + ".meta"), testing::StartsWith(R"({"meta":[{"key":)"));
    EXPECT_THAT(read_file(film_ + ".meta"), testing::StartsWith(R"({"lut_count":2,"meta":[{"key":)"));
    EXPECT_THAT(
        read_file(film_ + ".meta"),
        testing::HasSubstr(R"({"key":"Xmp.Vorlane.mlutAttributes.undo[1]/rdf:nsid","type_id":65541,"value":"old"})"));

    // The getters leave out the cache folder and begin with the slash that follows it.
    EXPECT_EQ("cache" + film.get_cache_path(), film_);
    EXPECT_EQ("cache" + film.get_cache_clut_path(1), film_ + ".clut1");
    EXPECT_EQ("cache" + camera.get_cache_meta_path(), camera_ + ".meta");
    EXPECT_EQ("cache" + camera.get_cache_clut_path(), camera_ + ".clut");
}

TEST_F(DiskCache, AnswersInPlaceOfTheFileUntilForced) {
    ASSERT_TRUE(open_film() && open_camera());
    // With the LUT file gone, only the cache can give the payloads.
    fs::remove("abc");
    EXPECT_EQ(open_camera().value().get_clut(), kFirst);
    EXPECT_THAT(open_film().value().get_cluts(), ElementsAre(kFirst, kSecond));

    write_lut(multi_lut_file({kSecond}, kKey, {{"nscaption", "new"}}));
    // An unforced opening does not notice that the file has changed; the forced one below does and
    // replaces the cache.
    EXPECT_EQ(open_film().value().get_id(), "old");
    EXPECT_EQ(open_film(true).value().get_id(), "new");
    fs::remove("abc");
    // The renewed cache holds one payload, and the second one of the earlier version no longer
    // appears.
    EXPECT_THAT(open_film().value().get_cluts(), ElementsAre(kSecond));
    EXPECT_EQ(open_film().value().get_name(), "abc");
}

TEST_F(DiskCache, GivesBackATextThatLooksLikeExiv2sOwnSyntax) {
    // Exiv2 takes a leading "type=" in a plain text value for the name of an array type. As an
    // item of a Bag the text loads from the file, so the return from the cache is the critical
    // step.
    const std::string tags = "<rdf:nstags><rdf:Bag><rdf:li>type=negative</rdf:li></rdf:Bag></rdf:nstags>";
    // With a payload, since a file without one leaves no cache.
    write_lut(
        lut_packet("mlutAttributes.undo", tags, "<rdf:li xml:lang='x-default'>0zcInAhqudWnnTm+HzdwQA==</rdf:li>"));
    EXPECT_EQ(open_film().value().get_tags(), "type=negative");
    fs::remove("abc");
    const auto cached = open_film();
    ASSERT_TRUE(cached) << cached.error().message();
    EXPECT_EQ(cached->get_tags(), "type=negative");
}

TEST_F(DiskCache, ALostPayloadIsRenewedForACameraAndEmptyForAFilm) {
    ASSERT_TRUE(open_film() && open_camera());
    // Nine bytes are no whole number of 8-byte cipher blocks, so this payload cannot be decrypted.
    write_file(camera_ + ".clut", "cut short");
    fs::remove(film_ + ".clut1");
    EXPECT_EQ(open_camera().value().get_clut(), kFirst);
    EXPECT_EQ(bytes(read_file(camera_ + ".clut")), kFirstEncrypted);
    // The film does not go back to its LUT file; an empty payload keeps the place of the lost one.
    EXPECT_THAT(open_film().value().get_cluts(), ElementsAre(kFirst, Bytes()));
}

TEST_F(DiskCache, AFileWithoutALutLeavesTheCacheAsItWas) {
    // Without a key no payload is decrypted, and an opening without payloads stores nothing.
    ASSERT_TRUE(MLutXmp::Open("abc", {}, "cache") && CameraLutXmp::Open("abc", {}, "cache"));
    EXPECT_THAT(cache_files(), IsEmpty());

    ASSERT_TRUE(open_film());
    // Caught empty while the downloader rewrites it, or holding no payload.
    for (const std::string& text : {std::string(), multi_lut_file({}, kKey)}) {
        write_lut(text);
        EXPECT_THAT(open_film(true).value().get_cluts(), IsEmpty());
        EXPECT_THAT(open_camera().value().get_clut(), IsEmpty());
        // The forced opening gave its caller an empty film but left the older cache whole, and
        // that one answers here.
        EXPECT_THAT(open_film().value().get_cluts(), ElementsAre(kFirst, kSecond));
    }
    EXPECT_THAT(cache_files(), ElementsAre(film_ + ".clut0", film_ + ".clut1", film_ + ".meta"));
    // Had the empty openings above been cached, they would now hide this payload.
    write_lut(camera_lut_file(kFirst, kKey));
    EXPECT_EQ(open_camera().value().get_clut(), kFirst);
}

TEST_F(DiskCache, AFileRewrittenInPlaceGivesAWholeVersionOrNoneAndNeverSpoilsTheCache) {
    // Of one size, so that a read that runs from one version into the next could pass for whole.
    std::vector<std::vector<Bytes>> versions;
    std::vector<std::string> texts;
    for (uint8_t number = 1; number <= 3; ++number) {
        // Every payload has a byte value of its own, 2, 12 and 22 in the second version, so a
        // mixture of versions equals none of them.
        versions.push_back({Bytes(50'000, number), Bytes(50'000, number + 10), Bytes(50'000, number + 20)});
        texts.push_back(multi_lut_file(versions.back(), kKey));
    }
    write_lut(texts[0]);
    // Fills the cache before the rewriting starts, since a renewal that meets an unusable file
    // leaves behind what was there.
    ASSERT_TRUE(open_film());

    Downloader downloader("abc", texts);
    const auto open_repeatedly = [&](bool force) {
        while (downloader.rewrites() < 30) {
            // Without a cache folder the second thread reads the changing LUT file itself each
            // time.
            const auto film = force ? open_film(true) : MLutXmp::Open("abc", kKey);
            // A failed or empty opening is allowed while the file is being written; a mixture is
            // not.
            if (film && !film->get_cluts().empty()) {
                ASSERT_THAT(versions, testing::Contains(film->get_cluts()));
            }
            // Whatever a renewal meets, the cache stays whole.
            if (force) {
                ASSERT_THAT(read_file(film_ + ".meta"), testing::StartsWith(R"({"lut_count":3,)"));
            }
        }
    };
    { std::jthread renewing(open_repeatedly, true), reading(open_repeatedly, false); }
    // Both threads have been joined by the end of the block above, so nothing renews the cache any
    // more.
    downloader.stop();

    fs::remove("abc");
    const auto cached = open_film();
    ASSERT_TRUE(cached) << cached.error().message();
    EXPECT_THAT(versions, testing::Contains(cached->get_cluts()));
}

TEST_F(DiskCache, APayloadOverTheLargestPictureIsRefusedFromItsFileAsFromItsCache) {
    // Encrypted, it passes the bound of a payload file of the cache by a block of the cipher.
    write_lut(multi_lut_file({kFirst, Bytes(lutxmp::kLargestEncryptedPayload, 7)}, kKey));
    const auto film = open_film();
    ASSERT_FALSE(film);
    EXPECT_EQ(film.error().value(), 504);
    EXPECT_EQ(film.error().message(),
              "Vorlane error: mlut xmp file abc holds a payload larger than the largest LUT picture");
    // The first payload is of a normal size, yet it is not cached either: a refused file leaves
    // nothing behind.
    EXPECT_THAT(cache_files(), IsEmpty());
}

TEST_F(DiskCache, DamagedMetadataIsAnError) {
    // The counts 4, -1 and 1e30 do not fit a film, which gives at most three payloads. The last
    // text is nested 100,000 deep, which could exhaust the stack of a parser that recurses without
    // a limit.
    const std::string texts[] = {
        "",
        "{}",
        R"({"lut_count":1,"meta":[)",
        R"({"meta":[]})",
        R"({"lut_count":4,"meta":[]})",
        R"({"lut_count":-1,"meta":[]})",
        R"({"lut_count":1e30,"meta":[]})",
        R"({"lut_count":1,"meta":[{"key":"k"}]})",
        R"({"lut_count":1,"meta":[{"key":1,"value":"v"}]})",
        std::string(100'000, '[') + std::string(100'000, ']'),
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 60));
        // The LUT file is still there and readable, but damaged metadata is reported and not
        // replaced from it.
        write_file(film_ + ".meta", text);
        const auto film = open_film();
        ASSERT_FALSE(film);
        EXPECT_EQ(film.error().value(), 502);
        EXPECT_THAT(film.error().message(), testing::Not(testing::StartsWith("Vorlane error")));
    }
    write_file(camera_ + ".meta", "{}");
    EXPECT_FALSE(open_camera());
}

TEST_F(DiskCache, AMissingFolderIsNotMade) {
    fs::remove("cache");
    // The cache is optional: without its folder the LUT file still opens.
    EXPECT_THAT(open_film().value().get_cluts(), ElementsAre(kFirst, kSecond));
    EXPECT_FALSE(fs::exists("cache"));
}

TEST_F(DiskCache, AReadOnlyFolderIsNotRead) {
    ASSERT_TRUE(open_film());
    write_lut(multi_lut_file({kFirst}, kKey, {{"nsid", "new"}}));
    // Lets the ordinary user below reach the files in this folder.
    fs::permissions(".", fs::perms::all);
    for (const auto& entry : fs::recursive_directory_iterator(".")) fs::permissions(entry, fs::perms(0555));
    const auto open_as_ordinary_user = [] {
        // Permissions do not hold back root, so the child gives up that identity first. Exit code
        // 2 tells a failure to do so from a wrong answer.
        if (getuid() == 0 && setuid(65534) != 0) _exit(2);
        _exit(open_film().value().get_id() == "new" ? 0 : 1);
    };
    // The check runs in a child process, so the test itself keeps its user.
    EXPECT_EXIT(open_as_ordinary_user(), testing::ExitedWithCode(0), "");
    // Files can be removed only from a folder that is writable.
    fs::permissions("cache", fs::perms::owner_all);
}

TEST_F(DiskCache, AnInterruptedWriteLeavesNoCache) {
    const Bytes large(100'000, 7);
    // At the limit the process is killed or, when it ignores the signal, the write fails as on a full disk.
    const auto renew_with_size_limit = [](sighandler_t at_limit) {
        // kSecond fits below the limit and the payload of 100,000 bytes does not. The limits apply
        // to the child process alone.
        const rlimit size{50'000, 50'000}, no_core{0, 0};
        setrlimit(RLIMIT_FSIZE, &size);
        setrlimit(RLIMIT_CORE, &no_core);
        std::signal(SIGXFSZ, at_limit);
        // A cache that cannot be written is no reason for the opening to fail.
        _exit(open_film(true) ? 0 : 1);
    };
    ASSERT_TRUE(open_film());
    write_lut(multi_lut_file({kSecond, large}, kKey));

    EXPECT_EXIT(renew_with_size_limit(SIG_IGN), testing::ExitedWithCode(0), "");
    // The payload files may be incomplete, but .meta is missing, and without it the next opening
    // reads the LUT file.
    EXPECT_THAT(cache_files(), ElementsAre(film_ + ".clut0", film_ + ".clut1"));
    EXPECT_THAT(open_film().value().get_cluts(), ElementsAre(kSecond, large));

    EXPECT_EXIT(renew_with_size_limit(SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_THAT(open_film().value().get_cluts(), ElementsAre(kSecond, large));
}

TEST_F(DiskCache, ReadersNeverMeetAHalfWrittenCache) {
    const std::vector<Bytes> payloads = {Bytes(20'000, 1), Bytes(20'000, 2), Bytes(20'000, 3)};
    write_lut(multi_lut_file(payloads, kKey));
    std::vector<std::jthread> threads;
    for (const bool force : {true, true, false, false}) {
        // Takes force by value, since the loop variable changes while the threads run.
        threads.emplace_back([&, force] {
            for (int i = 0; i < 30; ++i) {
                const auto film = open_film(force);
                // Renewals and plain readings overlap, and whichever source an opening uses, it
                // must give all three payloads whole.
                ASSERT_TRUE(film && film->get_cluts() == payloads);
            }
        });
    }
}

}  // namespace
}  // namespace vorlane::test
