/*
 * Renders small pictures through the VorlaneFilm bundle with camera, film and print profiles, and
 * compares the pixels with grades computed in the test itself. The fixture writes LUT files into a
 * temporary folder and registers them in catalogues, where the plug-in finds them. The number
 * given to cross_talk ties the two sides together: image_of stores that grade in a file, and the
 * same number yields the expected picture, so a LUT taken from the wrong place shows as a wrong
 * colour. Tests with unusable files expect the source back and the reason in the log. The log
 * keeps growing during a test, so several tests note its length first and search only what was
 * added.
 */
#include <chrono>
#include <cmath>
#include <future>
#include <list>
#include <map>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "camera/Tables.h"
#include "core/Hash.h"
#include "film/Tables.h"
#include "profile/Database.h"
#include "support/Bundles.h"
#include "support/Catalogues.h"
#include "support/Files.h"
#include "support/LutFiles.h"
#include "support/LutImages.h"
#include "support/Pictures.h"
#include "support/PngFiles.h"
#include "support/Quickly.h"

namespace vorlane::test {
namespace {

using common::profile::Database;
using testing::HasSubstr;

/// The key of a bundle that has none.
const std::vector<uint8_t> kKey(32);

// The format has to stay the last entry: the test of unusable files copies this list and
// overwrites the value at its back with its own id.
const host::Settings kCamera = {
    {"inputSource", "camera"}, {"inputVendor", "Vendor"}, {"inputModel", "Model"}, {"inputFormat", "log"}};

std::vector<uint8_t> image_of(int number) { return png_of(square_lut(2, cross_talk(number))); }

/// The LUT `normal` with so much of the LUT `other`.
Grade blend_of(int normal, int other, float share) {
    // Captures by value, because the returned grade is called after the arguments of blend_of are
    // gone.
    return [=](const Pixel& source) {
        Pixel color = cross_talk(normal)(source);
        // Only the three colours are mixed, so alpha stays that of the normal LUT. With 0.2 from
        // the normal LUT, 0.6 from the other and a share of 0.5, a channel becomes 0.4.
        for (int k = 0; k < 3; ++k) color[k] = std::lerp(color[k], cross_talk(other)(source)[k], share);
        return color;
    };
}

class Profiles : public testing::Test {
protected:
    // A film or print file holds its images in the order pulled, normal, pushed, so at no push the
    // film gives LUT 1 and the print LUT 2. The ids matter too: "log" is the format named in
    // kCamera, and "paper" is what the tests put into printProfileList. The film "stock" is used
    // without being chosen by name.
    void add_good_profiles() {
        write_file(folder_ / "camera", camera_lut_file(image_of(5), kKey));
        write_file(folder_ / "film", multi_lut_file({image_of(0), image_of(1), image_of(3)}, kKey));
        write_file(folder_ / "print", multi_lut_file({image_of(4), image_of(2), image_of(0)}, kKey));
        catalogues_.add_camera({.id = "log", .lut_path = folder_ / "camera"});
        catalogues_.add_film({.id = "stock", .lut_path = folder_ / "film"});
        catalogues_.add_print({.id = "paper", .lut_path = folder_ / "print"});
    }

    static host::Bundle load() { return host::Bundle(bundle_path("VorlaneFilm")); }

    // Declared before the catalogues that refer to files in it, so it is destroyed after them.
    TemporaryFolder folder_;
    Catalogues catalogues_{"com.vorlane.film.v5"};

    /// Below the highlights that a film compresses.
    const Picture source_ = graded(noise(12, 8), [](const Pixel& c) {
        return Pixel{0.75f * c[0], 0.75f * c[1], 0.75f * c[2], c[3]};
    });

    /// A colour outside the gamut, and what the film makes of it ahead of its LUT, or without one.
    const Picture outside_the_gamut_{1, 1, {0.5f, 0.25f, -0.1f, 1}};
    // More than a clamp of blue to 0: red and green also move together, their distance shrinking
    // from 0.25 to about 0.184.
    const Picture normalized_{1, 1, {0.44129f, 0.25733f, 0, 1}};
};

// The comparisons with the source are exact, so even a rounding error in an idle stage would fail
// them.
TEST_F(Profiles, WithoutAnyTheDefaultsReturnTheSourceWithNoChannelBelowZero) {
    const auto bundle = load();
    Picture source = noise(12, 8);
    // A value far above 1 must come through as it is; only the low end is limited.
    source.at(3, 3) = {0.25f, 0.5f, 8, 1};
    for (const Quality& quality : kQualities) EXPECT_EQ(render(bundle, source, {}, quality), source);
    // These values do not fit into a 16-bit float, which ends at 65504 and has no step finer than
    // about 6e-8. They are therefore rendered at the default quality only, not in the loop above.
    source.at(4, 4) = {0.123456789f, 1e-20f, 1e20f, 0.3f};
    EXPECT_EQ(render(bundle, source), source);
    EXPECT_TRUE(is_near(render(bundle, outside_the_gamut_), normalized_, 1e-4f));
    EXPECT_THAT(logged(), testing::Not(HasSubstr("ERROR")));
}

TEST_F(Profiles, AFilmGivesThePixelsOfItsLutsPushedAndPulled) {
    add_good_profiles();
    const auto bundle = load();
    // The shares follow 1 - exp(-2 * stops * stops): half a stop gives 1 - exp(-0.5) = 0.39347 of
    // the pushed LUT 3, and minus two stops give 1 - exp(-8) = 0.99966 of the pulled LUT 0. The
    // sign of the stops picks the neighbour, and their size sets the share.
    const std::pair<double, Grade> cases[] = {
        {0, cross_talk(1)}, {0.5, blend_of(1, 3, 0.39347f)}, {-2, blend_of(1, 0, 0.99966f)}};
    for (const auto& [stops, grade] : cases) {
        for (const Quality& quality : kQualities) {
            // Two errors add up here: the rounding of the LUT stored as PNG and that of the
            // quality rendered in.
            EXPECT_TRUE(is_near(render(bundle, source_, {{"indexISO", stops}}, quality), graded(source_, grade),
                                kPngPrecision + quality.precision));
        }
    }
    // Switching the film off has to restore the source exactly, although its LUTs have just been
    // used.
    EXPECT_EQ(render(bundle, source_, {{"profileEnabled", false}}), source_);

    // The grade is applied to the normalized colour, which fixes the order: first into the gamut,
    // then through the LUT.
    EXPECT_TRUE(is_near(render(bundle, outside_the_gamut_), graded(normalized_, cross_talk(1)), 1e-4f));

    // One instance serves every road in turn, so nothing it keeps from one may spoil the next.
    host::Instance effect(bundle);
    effect.set("precisionComputation", "normal");
    for (const host::GpuQueue* road : host::roads()) {
        EXPECT_TRUE(is_near(effect.render(source_, {.queue = road}), graded(source_, cross_talk(1)), kPngPrecision));
    }
}

// The key is read at the first frame with a profile. A pipe in its place would wait for a writer: it is refused
// unopened, and the zeros of a bundle without a key decrypt the profiles.
TEST_F(Profiles, AKeyFileThatIsAPipeIsRefusedUnopened) {
    add_good_profiles();
    // The pipe goes into a copy, so that the bundle the other tests load keeps its contents.
    const TemporaryFolder copy;
    const std::filesystem::path folder = copy.path() / "VorlaneFilm.ofx.bundle";
    std::filesystem::copy(bundle_path("VorlaneFilm"), folder, std::filesystem::copy_options::recursive);
    const std::string key = folder / "Contents/Resources/clut.key";
    // mkfifo fails if the name is taken, so this also establishes that the copied bundle brought
    // no key file. Without the pipe the rest would prove nothing, hence the assertion that ends
    // the test.
    ASSERT_EQ(mkfifo(key.c_str(), 0600), 0);
    // Has to watch before the bundle is loaded, or an early opening would be missed.
    const OpenWatch watch(key);

    const host::Bundle bundle(folder);
    // The launch policy matters: a deferred call would run only in get(), wait_for would never
    // report a timeout, and a blocked render would hang the test.
    auto frame = std::async(std::launch::async, [&] { return render(bundle, source_); });
    if (frame.wait_for(std::chrono::seconds(60)) == std::future_status::timeout) {
        ADD_FAILURE() << "the frame waits for the key";
        // Opening the write end wakes a reader that is blocked in open, and closing it gives that
        // reader the end of the file. With O_NONBLOCK the call fails at once if nobody is reading,
        // instead of blocking this thread too.
        close(open(key.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));  // lets it go, so that the test ends
    }
    EXPECT_TRUE(is_near(frame.get(), graded(source_, cross_talk(1)), kPngPrecision));
    // The right pixels alone would not show this, since a pipe that was opened and found empty
    // could lead to the same picture.
    EXPECT_FALSE(watch.opened());
    EXPECT_THAT(logged(), HasSubstr("The LUT key " + key));
}

TEST_F(Profiles, CameraFilmAndPrintFollowEachOther) {
    add_good_profiles();
    const auto bundle = load();
    auto settings = kCamera;
    // One stop of push on the print, which by the same formula as for the film is a share of 1 -
    // exp(-2) = 0.86466.
    settings.insert(settings.end(), {{"printProfileList", "paper"}, {"printIndexISO", 1}});
    // On paper the film's own black and white become 0 and 1. After a camera profile nothing is compressed.
    const auto expected = [](const Pixel& source) {
        const Grade film = cross_talk(1);
        // Black and white are taken through the film alone, without the camera LUT, although the
        // colour itself passes the camera first.
        const Pixel black = film({0, 0, 0, 1}), white = film({1, 1, 1, 1});
        Pixel color = film(cross_talk(5)(source));
        // If the film turned black into 0.1 and white into 0.9, a film value of 0.5 would reach
        // the print as (0.5 - 0.1) / 0.8 = 0.5, and 0.9 as 1.
        for (int k = 0; k < 3; ++k) color[k] = (color[k] - black[k]) / (white[k] - black[k]);
        return blend_of(2, 0, 0.86466f)(color);
    };
    // Noise at full scale instead of source_, as there are no compressed highlights to avoid here.
    const Picture source = noise(12, 8);
    // Three LUTs read from PNG follow each other, and each adds its own rounding.
    EXPECT_TRUE(is_near(render(bundle, source, settings), graded(source, expected), 3 * kPngPrecision));
}

TEST_F(Profiles, ACameraOrAPrintThatIsPutAwayStopsGrading) {
    add_good_profiles();
    const auto bundle = load();
    // Each case holds the settings that switch a profile on, the number of the LUT that must then
    // show, and the one setting that puts it away again.
    const std::tuple<host::Settings, int, host::Settings> cases[] = {
        {kCamera, 5, {{"inputFormat", "Deselect"}}},
        {kCamera, 5, {{"inputSource", "rec_709_g22"}}},
        {{{"printProfileList", "paper"}}, 2, {{"printProfileList", "Linear"}}},
        {{{"printProfileList", "paper"}}, 2, {{"printCorrectionEnabled", false}}},
    };
    for (const auto& [choice, lut, undoing] : cases) {
        SCOPED_TRACE(undoing[0].first);
        // With the film off, the camera or the print is the only stage that can change the
        // picture, so its LUT shows unmixed.
        host::Instance effect(bundle, {{"precisionComputation", "normal"}, {"profileEnabled", false}});
        effect.set(choice);
        EXPECT_TRUE(is_near(effect.render(source_), graded(source_, cross_talk(lut)), kPngPrecision));
        // The same instance goes on, so a LUT it has already loaded must not be applied any
        // longer.
        effect.set(undoing);
        EXPECT_TRUE(is_near(effect.render(source_), source_, 0));
    }
}

TEST_F(Profiles, AFileThatCannotBeUsedPassesTheFrameThroughAndIsLogged) {
    const std::vector<uint8_t> image = image_of(0), oblong = png_of(Picture(8, 7)), wrong_key(32, 1);
    // Builds the same six faults for either kind of file; `make` wraps an image and a key into the
    // format wanted. "missing" starts as a whole file, which is deleted further down once it is
    // registered. "garbage" is the bare PNG without its wrapping, and "oblong" is wrapped properly
    // but holds a picture of 8 by 7.
    const auto files = [&](const auto& make) {
        const std::string whole = make(image, kKey);
        return std::map<std::string, std::string>{{"missing", whole},
                                                  {"truncated", whole.substr(0, whole.size() / 2)},
                                                  {"garbage", {image.begin(), image.end()}},
                                                  {"empty", ""},
                                                  {"wrong key", make(image, wrong_key)},
                                                  {"oblong", make(oblong, kKey)}};
    };
    std::vector<std::pair<host::Settings, std::string>> cases;
    for (const auto& [id, text] : files([](auto&bytes, auto&key) { return camera_lut_file(bytes, key); })) {
        write_file(folder_ / ("camera " + id), text);
        catalogues_.add_camera({.id = id, .lut_path = folder_ / ("camera " + id)});
        // The new case holds its own copy of kCamera, so kCamera itself keeps "log" as its format.
        cases.emplace_back(kCamera, "Camera").first.back().second = id;
        // Leaves the camera as the only stage that could touch the frame.
        cases.back().first.emplace_back("profileEnabled", false);
    }
    // A good first image must not be applied alone.
    for (const auto& [id, text] : files([&](auto&bytes, auto&key) { return multi_lut_file({image, bytes}, key); })) {
        for (const char* kind : {"film ", "print "}) write_file(folder_ / (kind + id), text);
        catalogues_.add_film({.id = id, .lut_path = folder_ / ("film " + id)});
        catalogues_.add_print({.id = id, .lut_path = folder_ / ("print " + id)});
        cases.push_back({{{"profileList", id}}, "Film"});
        // The print is expected to report under the name "Film" as well, so the log line alone
        // does not tell the two apart.
        cases.push_back({{{"profileEnabled", false}, {"printProfileList", id}}, "Film"});
    }
    // Only now, after the catalogues have their entries, do the files vanish.
    for (const char* name : {"camera missing", "film missing", "print missing"})
        std::filesystem::remove(folder_ / name);

    const auto bundle = load();
    for (const auto& [settings, cache] : cases) {
        SCOPED_TRACE(testing::PrintToString(settings));
        // Without this offset the error of an earlier case would satisfy the later ones.
        const size_t before = logged().size();
        EXPECT_TRUE(is_near(render(bundle, source_, settings), source_, 0));
        EXPECT_THAT(logged().substr(before), HasSubstr("ERROR :  **********  " + cache + " Profile Cache error: "));
    }
}

// The sizes fit a square LUT whose side is a cube: a side of 16 * 16 * 16 = 4096 holds 16 * 16 =
// 256 nodes, and 17 * 17 * 17 = 4913 holds 289, the first above the limit. 16384 lies between the
// cubes 15625 and 17576, so it is refused for its shape.
TEST_F(Profiles, APictureThatIsNotPngOrTooBigForAnyLutIsRefusedUndecoded) {
    // Decoders would take gigabytes or minutes over some, or end the process, and apply the plain ones.
    std::vector<std::tuple<std::string, std::string, Bytes>> cases = {
        {"a PNG too big", "An image of 16384x16384 is not a square LUT", png_header_of(16384, 16384)},
        {"a PNG of too many nodes", "An image of 4913x4913 holds a LUT of more than 256 nodes",
         png_header_of(4913, 4913)}};
    for (auto& [name, bytes] : pictures_not_png()) cases.emplace_back(name, "A LUT picture is read only as PNG", bytes);
    const auto bundle = load();
    for (size_t k = 0; k < cases.size(); ++k) {
        const auto& [name, refusal, picture] = cases[k];
        SCOPED_TRACE(name);
        // The index gives each picture a file and an id of its own, so no case can be answered
        // with what was loaded for another.
        const std::string id = "refused " + std::to_string(k);
        write_file(folder_ / id, multi_lut_file({picture, picture, picture}, kKey));
        catalogues_.add_film({.id = id, .lut_path = folder_ / id});

        host::Instance effect(bundle, {{"precisionComputation", "normal"}});
        effect.set("profileList", id);
        // Read after the film is chosen, so the refusal has to be logged by the renders
        // themselves.
        const size_t before = logged().size();
        // Every frame has to pass through, not just the one that first meets the refusal.
        for (const double time : {0, 1, 2}) EXPECT_EQ(effect.render(source_, {.time = time}), source_);
        EXPECT_THAT(effect.take_messages(), testing::IsEmpty());
        EXPECT_THAT(logged().substr(before),
                    HasSubstr("ERROR :  **********  Film Profile Cache error: Vorlane error: " + refusal));
    }
}

TEST_F(Profiles, ADamagedCacheOfALutFileIsRenewedOrReportedAndNeverStopsARender) {
    // Paths that no other test opens, since the plug-in keeps what it has loaded for the life of the process.
    const std::string camera_path = folder_ / "cached camera", film_path = folder_ / "cached film";
    write_file(camera_path, camera_lut_file(image_of(5), kKey));
    write_file(film_path, multi_lut_file({image_of(0), image_of(1), image_of(3)}, kKey));
    catalogues_.add_camera({.id = "log", .lut_path = camera_path});
    catalogues_.add_film({.id = "cached", .lut_path = film_path});
    const platform::User& user = *catalogues_.user();
    // The plug-in derives the name of a cache from the hash of the LUT file's path, so the path
    // hashed here must be spelled exactly as in the catalogue.
    const std::string camera_cache = user.get_camera_cache_dir() + "/clut_" + std::to_string(hash(camera_path));
    const std::string film_cache = user.get_film_cache_dir() + "/mlut_" + std::to_string(hash(film_path));
    // A payload that decrypts to nothing sends the camera back to its file; metadata cut short fails the film.
    write_file(camera_cache + ".meta", R"({"meta":[]})");
    write_file(camera_cache + ".clut", "garbage");
    write_file(film_cache + ".meta", R"({"lut_count":3,"me)");

    const auto bundle = load();
    auto camera_only = kCamera;
    camera_only.emplace_back("profileEnabled", false);
    EXPECT_TRUE(is_near(render(bundle, source_, camera_only), graded(source_, cross_talk(5)), kPngPrecision));
    // "garbage" has 7 bytes, so a size divisible by 8 shows that the payload was written anew and
    // not merely ignored.
    EXPECT_EQ(std::filesystem::file_size(camera_cache + ".clut") % 8, 0u);

    EXPECT_EQ(render(bundle, source_, {{"profileList", "cached"}}), source_);
    EXPECT_THAT(logged(), HasSubstr("ERROR :  **********  Film Profile Cache error: "));
    // The film's damaged metadata is still as the test wrote it: the failed load neither repaired
    // nor removed it.
    EXPECT_EQ(read_file(film_cache + ".meta"), R"({"lut_count":3,"me)");
}

TEST_F(Profiles, AFilmCaughtEmptyIsReadAgainAtTheNextFrame) {
    const std::string path = folder_ / "emptied";
    // An empty file stands for one that is caught before its contents arrive.
    write_file(path, "");
    catalogues_.add_film({.id = "emptied", .lut_path = path});
    const auto bundle = load();
    host::Instance effect(bundle);
    effect.set({{"precisionComputation", "normal"}, {"profileList", "emptied"}});
    EXPECT_EQ(effect.render(source_), source_);
    EXPECT_THAT(logged(), HasSubstr(path + " holds no LUT"));

    write_file(path, multi_lut_file({image_of(0), image_of(2), image_of(3)}, kKey));
    // The same instance renders with the same settings as before, so a remembered failure or a
    // reused frame would show here. The normal image is now LUT 2, which no other profile of this
    // test holds.
    EXPECT_TRUE(is_near(effect.render(source_), graded(source_, cross_talk(2)), kPngPrecision));
    EXPECT_THAT(effect.take_messages(), testing::IsEmpty());
}

TEST_F(Profiles, ABrokenFilmIsOpenedAtEveryFrameAndTakenOnceMendedAndItsStaleCacheRemoved) {
    const std::string path = folder_ / "broken";
    // Keeps the first three quarters, so the picture starts as a proper PNG and breaks off later.
    const std::vector<uint8_t> good = image_of(2), cut_short(good.begin(), good.begin() + good.size() * 3 / 4);
    write_file(path, multi_lut_file({image_of(0), cut_short, image_of(3)}, kKey));
    catalogues_.add_film({.id = "broken", .lut_path = path});
    const std::string cache_dir = catalogues_.user()->get_film_cache_dir();
    std::filesystem::create_directories(cache_dir);
    const auto bundle = load();
    host::Instance effect(bundle);
    effect.set({{"precisionComputation", "normal"}, {"profileList", "broken"}});
    const auto count = [](const std::string& text, const std::string& line) {
        size_t found = 0;
        for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++found;
        return found;
    };

    const size_t before = logged().size();
    for (const double time : {0, 1, 2}) EXPECT_EQ(effect.render(source_, {.time = time}), source_);
    const std::string lines = logged().substr(before);
    const size_t loads = count(lines, "INFO:  **********  Film Profile Cache load: ");
    // A frame may load more than once, so only the lower bound is fixed: at least one attempt for
    // each of the three frames.
    EXPECT_GE(loads, 3u);
    // Equal counts mean that no attempt succeeded and none failed without a line in the log.
    EXPECT_EQ(count(lines, "ERROR :  **********  Film Profile Cache error: "), loads);

    // Its cache still holds the picture cut short, and answers for the file until its files are removed.
    write_file(path, multi_lut_file({image_of(0), good, image_of(3)}, kKey));
    EXPECT_EQ(effect.render(source_, {.time = 3}), source_);
    const std::string cache = cache_dir + "/mlut_" + std::to_string(hash(path));
    // The metadata and one payload for each of the three images; all of them go, so that the film
    // must be read from its own file.
    for (const char* ending : {".meta", ".clut0", ".clut1", ".clut2"}) std::filesystem::remove(cache + ending);
    EXPECT_TRUE(is_near(effect.render(source_, {.time = 4}), graded(source_, cross_talk(2)), kPngPrecision));
    EXPECT_THAT(effect.take_messages(), testing::IsEmpty());
}

TEST_F(Profiles, AFilmWhosePicturesCarryTextsOrDataPastTheirRowsGivesThePixelsOfThePlainFilm) {
    // libpng alone would inflate every text and keep it, and the image data to its end: a minute for each film.
    const Bytes texts = text_chunks("zTXt", 8'000'000, 200), more_texts = text_chunks("iTXt", 8'000'000, 200);
    // Each id collects its images in the order pulled, normal, pushed, as the loop below runs
    // through 0, 1 and 3.
    std::map<std::string, std::vector<Bytes>> films;
    for (const int lut : {0, 1, 3}) {
        const Bytes plain = image_of(lut);
        films["plain"].push_back(plain);
        films["texts"].push_back(with_chunks(plain, texts, more_texts));
        // 4 GiB is 4294967296, too much for 32 bits, hence the wide type before the shift.
        films["zeros"].push_back(with_zeros_after_rows(plain, uint64_t{4} << 30));
    }
    for (const auto& [id, images] : films) {
        write_file(folder_ / id, multi_lut_file(images, kKey));
        catalogues_.add_film({.id = id, .lut_path = folder_ / id});
    }
    const auto bundle = load();
    const Picture expected = render(bundle, source_, {{"profileList", "plain"}});
    // Checks the reference itself first; otherwise three films that are wrong in the same way
    // would agree.
    EXPECT_TRUE(is_near(expected, graded(source_, cross_talk(1)), kPngPrecision));
    for (const char* id : {"texts", "zeros"}) {
        SCOPED_TRACE(id);
        // The pixels must match exactly, since the extra chunks and zeros change nothing in the
        // rows of the picture.
        EXPECT_EQ(quickly([&] { return render(bundle, source_, {{"profileList", id}}); }), expected);
    }
    EXPECT_THAT(logged(), testing::Not(HasSubstr("ERROR")));
}

TEST_F(Profiles, ThePlugInLoadsAndRendersWhateverStateTheCataloguesAreIn) {
    add_good_profiles();
    std::vector<std::string> paths;
    for (const auto& name :
         {platform::camera::kDatabaseName, platform::film::kDatabaseName, platform::print::kDatabaseName}) {
        paths.push_back(catalogues_.user()->get_storage_dir() + "/" + name);
    }
    // Loads the bundle and builds the instance anew on each call, so each stage of the test meets
    // the catalogues as they are then. The camera comes in through the id settings, as from a
    // saved project, and the user must not get a message in any of the states.
    const auto render_saved_project = [&] {
        const auto bundle = load();
        host::Instance effect(bundle, {{"precisionComputation", "normal"},
                                       {"inputVendorId", "Vendor"},
                                       {"inputModelId", "Model"},
                                       {"inputFormatId", "log"}});
        effect.set("inputSource", "camera");
        const Picture result = effect.render(source_);
        EXPECT_THAT(effect.take_messages(), testing::IsEmpty());
        return result;
    };

    std::list<Database> downloaders(paths.begin(), paths.end());
    // Each connection holds its lock until the ROLLBACK below, so the first render cannot read any
    // of the three catalogues.
    for (Database& downloader : downloaders) downloader.execute("BEGIN EXCLUSIVE");
    EXPECT_EQ(render_saved_project(), source_);
    EXPECT_THAT(logged(), HasSubstr("database is locked"));

    for (Database& downloader : downloaders) downloader.execute("ROLLBACK");
    // With the locks gone both profiles apply, camera before film, so the failure of the first
    // render has left nothing behind.
    EXPECT_TRUE(is_near(render_saved_project(), graded(graded(source_, cross_talk(5)), cross_talk(1)), 1e-4f));

    // The databases stay readable here, but each row now holds two bytes that are no profile.
    for (Database& downloader : downloaders) downloader.execute("UPDATE profiles SET data = x'c1ff'");
    EXPECT_EQ(render_saved_project(), source_);

    // Closes the connections before the files under them are overwritten.
    downloaders.clear();
    // Replaces the start of each file too, so SQLite no longer recognises it as a database.
    for (const auto& path : paths) write_file(path, std::string(8192, 'x'));
    EXPECT_EQ(render_saved_project(), source_);
    EXPECT_THAT(logged(), HasSubstr("not a database"));
}

}  // namespace
}  // namespace vorlane::test
