/*
 * Checks that the film effect's defringing takes the colour out of narrow purple edges while luma
 * and alpha stay put. The pictures are synthetic bands, rendered with a chosen amount and radius,
 * then reduced to one chroma sum or to luma and alpha for comparison. Other tests hold that broad
 * colour areas and other hues come back unchanged, and that a broken pixel harms no neighbour.
 */
#include <cmath>
#include <limits>

#include "support/Bundles.h"
#include "support/Luma.h"

namespace vorlane::test {
namespace {

constexpr Pixel kBlack{0, 0, 0, 0.5f}, kWhite{1, 1, 1, 0.5f}, kPurple{0.625f, 0.25f, 0.75f, 0.5f};

/// Upright bands, each of a width and a colour.
Picture bands(int height, const std::vector<std::pair<int, Pixel>>& list) {
    std::vector<Pixel> row;
    for (const auto& [width, colour] : list) row.insert(row.end(), width, colour);
    return painted(static_cast<int>(row.size()), height, [&](int x, int) { return row[x]; });
}

// By default 62 pixels wide, with the purple in columns 30 and 31 between black and white.
Picture fringe(int height, int width = 2) { return bands(height, {{30, kBlack}, {width, kPurple}, {30, kWhite}}); }

// Sums how far the pixels lie from their own grey. Black and white add next to nothing, so in a
// fringe picture this measures the purple alone.
float chroma(const Picture& picture) {
    float sum = 0;
    for (const Pixel& p : picture.pixels) sum += std::hypot(p[0] - luma(p), p[1] - luma(p), p[2] - luma(p));
    return sum;
}

// Packs luma into red and clears green and blue, so that `is_near` ignores a change of chroma.
Picture luma_and_alpha(Picture picture) {
    for (Pixel& p : picture.pixels) p = {luma(p), 0, 0, p[3]};
    return picture;
}

class Defringe : public testing::Test {
protected:
    Picture defringed(const Picture& picture, double amount, double radius = 50,
                      const Quality& quality = kQualities[0]) {
        return render(
            bundle, picture,
            {{"inputEnabled", true}, {"cameraCAReductionAmount", amount}, {"cameraCAReductionDetails", radius}},
            quality);
    }

    host::Bundle bundle{bundle_path("VorlaneFilm")};
};

TEST_F(Defringe, TakesTheChromaOutOfAFringeAndKeepsItsLuma) {
    const Picture upright = fringe(8);
    // The same fringe turned by 90 degrees: row y takes the colour of column y, which shows that
    // both directions are searched.
    const Picture level = painted(8, upright.width, [&](int, int y) { return upright.at(y, 0); });
    const Picture twig = bands(8, {{30, kWhite}, {2, kPurple}, {30, kWhite}});
    for (const Picture& picture : {upright, level, twig, fringe(1080), fringe(2160)}) {
        for (const Quality& quality : kQualities) {
            SCOPED_TRACE(testing::Message() << picture.width << "x" << picture.height << " at " << quality.value);
            // An amount of 0 has to return the picture exactly, with no tolerance for rounding.
            EXPECT_TRUE(is_near(defringed(picture, 0, 50, quality), picture, 0));
            EXPECT_LT(chroma(defringed(picture, 50, 50, quality)), chroma(picture) * 2 / 3);
            const Picture cleared = defringed(picture, 100, 50, quality);
            EXPECT_LT(chroma(cleared), chroma(picture) / 10);
            EXPECT_TRUE(is_near(luma_and_alpha(cleared), luma_and_alpha(picture), quality.precision));
        }
    }
}

TEST_F(Defringe, ALargerRadiusReachesWiderFringes) {
    const Picture picture = fringe(8, 7);
    // Starts at the untreated chroma and then holds the previous radius's result, so each larger
    // radius must remove at least a further 5 percent.
    float left = chroma(picture);
    for (const double radius : {50, 65, 100}) {
        const float next = chroma(defringed(picture, 100, radius));
        EXPECT_LT(next, left * 0.95f) << radius;
        left = next;
    }
}

TEST_F(Defringe, LeavesColouredAreasAndOtherHuesAlone) {
    const Pixel red{0.75f, 0.125f, 0, 1}, blue{0, 0.125f, 0.75f, 1}, yellow{1, 1, 0, 1};
    // Flat purple, a purple band 30 pixels wide, a yellow and blue edge, and a red fringe as
    // narrow as the purple one that is treated elsewhere.
    for (const Picture& picture :
         {Picture(1, 1, kPurple), Picture(7, 5, kPurple), bands(8, {{30, kWhite}, {30, kPurple}, {30, kBlack}}),
          bands(8, {{30, yellow}, {30, blue}}), bands(8, {{30, kBlack}, {2, red}, {30, kWhite}})}) {
        for (const Quality& quality : kQualities) {
            EXPECT_TRUE(is_near(defringed(picture, 100, 100, quality), picture, 0));
        }
    }
}

TEST_F(Defringe, ABadPixelDoesNotSpread) {
    // The last value is finite but so near the float limit that sums or products with it can
    // overflow.
    for (const float bad : {std::nanf(""), std::numeric_limits<float>::infinity(), -3e38f}) {
        for (const Quality& quality : kQualities) {
            Picture picture = fringe(1080);
            picture.at(30, 500) = {bad, 0.5f, bad, 1};
            Picture result = defringed(picture, 100, 100, quality);
            // The bad pixel itself is not judged, and a NaN would fail the comparison, so it is
            // blanked in both pictures, after the render has seen it.
            result.at(30, 500) = picture.at(30, 500) = kBlack;
            EXPECT_TRUE(is_near(luma_and_alpha(result), luma_and_alpha(picture), quality.precision)) << bad;
        }
    }
}

}  // namespace
}  // namespace vorlane::test
