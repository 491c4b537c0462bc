/*
 * Tests camera, film and print profiles from the LUT file on disk to the developed pixel, along
 * with the caches that load those files. The fixture writes LUT files into a temporary folder,
 * points its state at them and runs kernels on that state. Expected colours come from applying the
 * same grade on the CPU. The cache tests call the caches directly and read the log to tell a load,
 * a refusal and a repeated answer apart.
 */
#include <cmath>
#include <filesystem>
#include <future>
#include <sstream>

#include <gmock/gmock.h>

#include "host/GpuQueue.h"
#include "kernels/ProfileCaches.h"
#include "kernels/ProfileKernels.h"
#include "state/Defaults.h"
#include "support/Files.h"
#include "support/Gpu.h"
#include "support/LutFiles.h"
#include "support/LutImages.h"

namespace vorlane::test {
namespace {

std::vector<uint8_t> image_of(const Grade& grade, int level = 2) { return png_of(square_lut(level, grade)); }

class ProfileKernels : public testing::Test {
protected:
    // Compression is off so that results show the LUT alone; the test about compression turns it
    // on itself.
    ProfileKernels() { state_.film.compression_enabled = false; }

    /// Each has a path of its own, since the caches never read one twice.
    std::string file_with(const std::string& text) {
        // The counter gives names "1", "2" and so on, so two files with the same text still count
        // as different profiles.
        const std::string path = folder_ / std::to_string(++files_);
        write_file(path, text);
        return path;
    }

    std::string film_file(const std::vector<std::vector<uint8_t>>& images) {
        return file_with(multi_lut_file(images, Defaults::key(), {{"nsid", "stock"}}));
    }

    void load_film(const std::vector<std::vector<uint8_t>>& images) { state_.film.profile.set("", film_file(images)); }

    // Builds a new kernel on each call, so a change to state_ takes effect without update_state().
    Picture develop(const Picture& picture) {
        const Texture frame = upload(picture);
        FilmProfileKernel(queue(), state_).process(frame, frame);
        return download(frame);
    }

    Pixel develop(const Pixel& color) { return develop(Picture(1, 1, color)).at(0, 0); }

    /// What follows `mark` in each line of the log from `start` on.
    static std::vector<std::string> lines_since(size_t start, const std::string& mark) {
        // Pass the size of the log from before the action as `start`, so that earlier messages
        // don't count.
        std::vector<std::string> found_lines;
        std::istringstream lines(logged().substr(start));
        for (std::string line; std::getline(lines, line);) {
            if (const size_t found = line.find(mark); found != std::string::npos)
                found_lines.push_back(line.substr(found + mark.size()));
        }
        return found_lines;
    }

    TemporaryFolder folder_;
    int files_ = 0;
    State state_;
    const Picture source_ = noise(6, 4);
};

// Compares four channels, so alpha has to match as well.
auto is_about(const Pixel& expected) { return testing::Pointwise(testing::FloatNear(1e-4f), expected); }

TEST_F(ProfileKernels, TheCameraKernelAppliesItsLutAndCopiesWithoutOne) {
    CameraProfileKernel kernel(queue(), state_);
    EXPECT_TRUE(kernel.is_neutral());
    EXPECT_EQ(run(kernel, source_), source_);

    state_.input.camera.profile.set("", file_with(camera_lut_file(image_of(cross_talk(0)), Defaults::key())));
    kernel.update_state(state_);
    for (const Format format : kFloatFormats) {
        const Texture frame = upload(source_, format);
        kernel.process(frame, frame);
        // The tolerance adds the rounding of the PNG's steps to that of the frame's format.
        EXPECT_TRUE(is_near(download(frame), graded(source_, cross_talk(0)), kPngPrecision + precision_of(format)));
    }
}

TEST_F(ProfileKernels, PushAndPullMixWithTheNormalLutWhichStandsInForAMissingOne) {
    // The sizes of one file's LUTs need not agree.
    const std::vector images = {image_of(cross_talk(0)), image_of(cross_talk(2)), image_of(cross_talk(5), 3)};
    // The normal LUT's share is exp(-2 * index^2): 0.60653 at half a step either way and 0.13534
    // at -1. A negative index mixes in the first LUT, a positive one the third. With two LUTs the
    // second is the normal one and also serves positive indices; a single LUT serves them all.
    const struct {
        int luts;
        float iso_index;
        int normal, other;
        float normal_share;
    } cases[] = {{3, 0, 2, 2, 1}, {3, 0.5f, 2, 5, 0.60653f},  {3, -1, 2, 0, 0.13534f},
                 {2, 2, 2, 2, 1}, {2, -0.5f, 2, 0, 0.60653f}, {1, 0, 0, 0, 1},
                 {1, 1, 0, 0, 1}};
    state_.film.impact.value = 80;
    for (const auto& c : cases) {
        load_film({images.begin(), images.begin() + c.luts});
        state_.film.iso_index = c.iso_index;
        const auto expected = [&](Pixel color) {
            // An impact of 80 leaves a fifth of the input colour in the result, and alpha is
            // passed through. For the case at 0.5, LUT 2 makes up 0.60653 of the mix and LUT 5 the
            // other 0.39347, before the impact is applied.
            const Pixel normal = cross_talk(c.normal)(color), other = cross_talk(c.other)(color);
            for (int k = 0; k < 3; ++k)
                color[k] = std::lerp(color[k], std::lerp(other[k], normal[k], c.normal_share), 0.8f);
            return color;
        };
        EXPECT_TRUE(is_near(develop(source_), graded(source_, expected), kPngPrecision))
            << c.luts << " LUTs at " << c.iso_index;
    }
}

TEST_F(ProfileKernels, CompressionRollsHighlightsIntoTheFilmsRangeButNotIntoThePrints) {
    load_film({image_of(std::identity())});
    state_.film.compression_enabled = true;
    // Up to 0.76 the curve is the identity, so ordinary tones don't shift, and an alpha of 2 isn't
    // clipped.
    EXPECT_THAT(develop({0.1f, 0.75f, 0.76f, 2}), is_about({0.1f, 0.75f, 0.76f, 2}));
    // Negative input ends at 0; huge and infinite input reach 1 without turning into NaN.
    EXPECT_THAT(develop({-1, 1e38f, INFINITY, 1}), is_about({0, 1, 1, 1}));
    // An identity LUT alone would clip these three to 1. Compression has to keep them apart and in
    // rising order.
    const Pixel bright{1, 1.5f, 3, 1}, rolled = develop(bright);
    EXPECT_GT(rolled[0], 0.9f);
    EXPECT_GT(rolled[1], rolled[0] + 0.01f);
    EXPECT_GT(rolled[2], rolled[1] + 0.005f);

    // The print profile takes over the film's settings with compression still on, yet its result
    // is the plain clipped 1.
    state_.print_options.print_media = state_.film;
    EXPECT_THAT(run(FilmPrintProfileKernel(queue(), state_), Picture(1, 1, bright)).at(0, 0), is_about({1, 1, 1, 1}));

    state_.film.compression_impact.value = 50;
    // At half impact the result lies midway between the uncompressed value, 1, and the rolled one.
    EXPECT_NEAR(develop(bright)[0], (1 + rolled[0]) / 2, 1e-4f);
}

TEST_F(ProfileKernels, PaperCompensationStretchesTheMixedLutToBlackAndWhite) {
    load_film({image_of(cross_talk(0)), image_of(cross_talk(4))});
    state_.film.compensate_paper = true;
    // With this index both LUTs take part, so the stretch has to use the black and white of their
    // mix and not those of one LUT.
    state_.film.iso_index = -0.5f;
    for (const float grey : {0.0f, 0.4f, 1.0f})
        EXPECT_THAT(develop({grey, grey, grey, 1}), is_about({grey, grey, grey, 1}));

    // Red is constant and has no range to stretch, so it stays at 0.5. Green is inverted, and it
    // keeps its direction: 1 - 0.2 = 0.8. Blue covers 0 to 0.5 and is stretched to the full range,
    // so 0.1 becomes 0.2.
    load_film({image_of([](const Pixel& color) { return Pixel{0.5f, 1 - color[1], color[2] / 2, 1}; })});
    EXPECT_THAT(develop({0.2f, 0.2f, 0.2f, 1}), is_about({0.5f, 0.8f, 0.2f, 1}));
}

TEST_F(ProfileKernels, TheNormaliserDesaturatesOnlyColoursWithANegativeChannel) {
    const auto normalized = [](const Pixel& color, bool clip_whites = false) {
        const Texture frame = upload(Picture(1, 1, color));
        FilmNormalizeKernel(queue(), frame, frame, clip_whites).process();
        return download(frame).at(0, 0);
    };
    // A negative alpha doesn't count as a negative channel, and clipping the whites in the next
    // check leaves an alpha of 2 alone.
    EXPECT_EQ(normalized({0, 0.3f, 4, -1}), (Pixel{0, 0.3f, 4, -1}));
    EXPECT_EQ(normalized({0, 0.3f, 4, 2}, true), (Pixel{0, 0.3f, 1, 2}));
    // The luma is 0.5558, and 0.7354 of the chroma remains.
    EXPECT_THAT(normalized({1, 0.5f, -0.2f, 0.5f}), is_about({0.8824f, 0.5147f, 0, 0.5f}));
    // The chroma kept is luma / (luma - lowest channel), as in 0.5558 / 0.7558 = 0.7354 above,
    // which lifts the lowest channel to 0. Here the luma itself is about -0.336, so no such share
    // exists and the result is black.
    EXPECT_EQ(normalized({0.1f, -0.5f, 0, 1}), (Pixel{0, 0, 0, 1}));
}

TEST_F(ProfileKernels, TheCacheMakesAProfileOnceForEachFileSpaceAndQueue) {
    film_profile_cache cache;
    const auto get = [&](const std::string& path, const void* on = queue(), const std::string& space = "a") {
        return cache.get_lut(on, path, "", Defaults::key(), {.id = space}, VRLN_NoDirection);
    };
    // An empty path means no profile was chosen, so it gives nothing and logs nothing.
    EXPECT_FALSE(get(""));
    EXPECT_EQ(logged(), "");

    const std::string path = film_file({image_of(cross_talk(0))});
    // Two threads ask for the same file at once and have to end up with one shared profile,
    // whichever comes first.
    auto rival = std::async(std::launch::async, [&] { return get(path); });
    const auto profile = get(path);
    ASSERT_TRUE(profile);
    EXPECT_EQ(rival.get(), profile);
    EXPECT_THAT(logged(), testing::EndsWith("Film Profile Cache load: stock: " + path + " from cache dir: \n"));
    // Another cache folder and an empty key still find the loaded profile, so neither takes part
    // in the lookup.
    EXPECT_EQ(cache.get_lut(queue(), path, folder_ / "cache", {}, {.id = "a"}, VRLN_NoDirection), profile);
    // A profile belongs to the queue it was made for. This line needs a second entry in roads().
    EXPECT_NE(get(path, host::roads()[1]->handle()), profile);

    // With the path and the space's identifier changing places, the sum of their hashes stays.
    const std::string other = film_file({image_of(cross_talk(1))});
    EXPECT_NE(get(path, queue(), other), get(other, queue(), path));

    const std::string late = folder_ / "late";
    // A missing file isn't remembered as a failure, so the same path works once the file exists.
    EXPECT_FALSE(get(late));
    write_file(late, read_file(path));
    EXPECT_TRUE(get(late));

    // As the downloader leaves it for a while: emptied, or with the attributes of the new version only.
    for (const std::string& text : {std::string(), multi_lut_file({}, Defaults::key())}) {
        const std::string emptied = file_with(text);
        // Cutting the log here keeps the message of the previous round from satisfying the check.
        const size_t before = logged().size();
        EXPECT_FALSE(get(emptied));
        EXPECT_THAT(logged().substr(before), testing::HasSubstr(emptied + " holds no LUT"));
        write_file(emptied, read_file(path));
        EXPECT_TRUE(get(emptied));
    }
}

TEST_F(ProfileKernels, AFailedFileIsOpenedAgainAtEveryRequestAndTakenOnceMendedAndItsStaleCacheRemoved) {
    const std::vector<uint8_t> good = image_of(cross_talk(1));
    // The picture keeps its first three quarters, so it still begins as a valid PNG and fails only
    // while being decoded.
    const std::vector<uint8_t> cut_short(good.begin(), good.begin() + good.size() * 3 / 4);
    const auto camera = [](const std::vector<uint8_t>& image) { return camera_lut_file(image, Defaults::key()); };
    const auto film = [](const std::vector<uint8_t>& image) {
        // The first LUT is intact, so the test also shows that one broken LUT makes the whole film
        // file fail.
        return multi_lut_file({image_of(cross_talk(0)), image}, Defaults::key(), {{"nsid", "stock"}});
    };
    const auto expect = [&](auto& cache, const auto& file_of, bool is_film) {
        const std::string path = file_with(file_of(cut_short)), cache_dir = folder_ / "cache";
        // The second call of this lambda finds the folder in place, which create_directory()
        // accepts without an error.
        std::filesystem::create_directory(cache_dir);
        const auto get = [&] {
            return cache.get_lut(queue(), path, cache_dir, Defaults::key(), {.id = "a"}, VRLN_NoDirection);
        };

        const size_t start = logged().size();
        for (int request = 0; request < 3; ++request) EXPECT_FALSE(get());
        const auto refusals = lines_since(start, " Profile Cache error: ");
        // Three requests have to give three refusals with the same text. A remembered failure
        // would log fewer, and a cache file that changed the outcome would alter the wording.
        ASSERT_EQ(refusals.size(), 3u);
        EXPECT_THAT(refusals, testing::Each(testing::Eq(refusals[0])));
        // Only the film cache writes this load message, and it does so on each attempt, hence
        // three or none.
        EXPECT_EQ(lines_since(start, " Film Profile Cache load: ").size(), is_film ? 3u : 0u);

        // The cache folder still answers for the file with the picture cut short, until its files are removed.
        write_file(path, file_of(good));
        EXPECT_FALSE(get());
        std::filesystem::remove_all(cache_dir);
        std::filesystem::create_directory(cache_dir);
        const auto mended = get();
        EXPECT_TRUE(mended);
        // Success, unlike failure, is kept in memory: the second request returns the same object.
        EXPECT_EQ(get(), mended);
    };
    camera_profile_cache cameras;
    expect(cameras, camera, false);
    film_profile_cache films;
    expect(films, film, true);
}

}  // namespace
}  // namespace vorlane::test
