/*
 * Compares load_from_png with libpng's own reading of the same bytes, for each kind of PNG that
 * png_kinds lists, and checks that a refused file leaves the texture as it was. The files are
 * written in memory and then padded with large texts or surplus image data, which must neither
 * change the pixels nor hold up the load, hence the call through quickly. load_from_image has to
 * give the same values.
 */
#include <gmock/gmock.h>
#include <png.h>

#include "core/LutLimits.h"
#include "core/TextureInput.h"
#include "support/Gpu.h"
#include "support/PngFiles.h"
#include "support/Quickly.h"

namespace vorlane::test {
namespace {

const PngLimits kLutLimits = {kLargestLutSide, kLargestLutPicture};

std::vector<float> contents_of(const TextureInput& input) {
    std::vector<float> contents;
    EXPECT_FALSE(input.get_texture()->get_contents(contents));
    return contents;
}

std::vector<float> decoded(const Bytes& png) {
    TextureInput input(queue());
    const Error error = quickly([&] { return input.load_from_png(png, kLutLimits); });
    EXPECT_FALSE(error) << error.message();
    // After an error the list is empty, so a comparison with real pixels fails as well.
    return error ? std::vector<float>() : contents_of(input);
}

// libpng would inflate every text and keep it, and the image data to its end: a hundred texts of 8 MB take 800 KB,
// and a gibibyte of zeros 1 MB.
TEST(PngDecoder, ReadsEveryLayoutAsLibpngDoesWhateverTextsOrDataFollowItsRows) {
    // Compressed texts go before and after the image data; the plain ones, which do not shrink,
    // are fewer and smaller.
    const Bytes before = text_chunks("zTXt", 8'000'000, 100), after = text_chunks("iTXt", 8'000'000, 100),
                plain_texts = text_chunks("tEXt", 3'000'000, 2);
    for (const PngKind& kind : png_kinds()) {
        SCOPED_TRACE(kind.name);
        const Bytes plain = png_written(kind);
        const std::vector<float> expected = rgba_by_libpng(plain);
        // Four floats for each pixel; without this check two empty lists would pass as equal.
        ASSERT_EQ(expected.size(), 4u * kind.width * kind.height);
        EXPECT_EQ(decoded(plain), expected);
        EXPECT_EQ(decoded(with_chunks(plain, before, after)), expected);
        EXPECT_EQ(decoded(with_chunks(plain, plain_texts, plain_texts)), expected);
        // A gibibyte of zeros beyond the last row.
        EXPECT_EQ(decoded(with_zeros_after_rows(plain, uint64_t{1} << 30)), expected);

        // Every stored LUT reads as it did when OpenCV decoded it.
        TextureInput input(queue());
        ASSERT_FALSE(input.load_from_image(plain));
        EXPECT_EQ(contents_of(input), expected);
    }
}

TEST(PngDecoder, RefusesAPictureOverItsLimitsOrCutShortOrWithoutAllItsRowsAndKeepsTheTexture) {
    const PngKind kind = {"RGB 8-bit", PNG_COLOR_TYPE_RGB, 8, 13, 7};
    const Bytes plain = png_written(kind);
    const std::vector<float> data(4 * 2 * 2, 0.5f);
    // The first limit is 12 for a picture 13 wide. A PNG ends with a chunk of 12 bytes, so taking
    // off 20 also cuts into the chunk before it.
    const std::tuple<std::string, Bytes, PngLimits, std::string> cases[] = {
        {"wider than its limit", plain, {12, kLargestLutPicture}, "declares 13x7 pixels"},
        {"rows cut short", with_rows_cut_short(plain), kLutLimits, "ends before its last row"},
        {"file cut short", Bytes(plain.begin(), plain.end() - 20), kLutLimits, "it is cut short"},
        {"no PNG", Bytes{1, 2, 3}, kLutLimits, "PNG signature"},
    };
    for (const auto& [name, bytes, limits, reason] : cases) {
        SCOPED_TRACE(name);
        TextureInput input(queue());
        // Gives the input a 2x2 texture first, so that there is something for the refusal to keep.
        ASSERT_FALSE(input.load_from_data(data, 2, 2));
        const Error error = input.load_from_png(bytes, limits);
        EXPECT_EQ(error.value(), 400);
        EXPECT_THAT(error.message(), testing::HasSubstr(reason));
        EXPECT_EQ(contents_of(input), data);
    }
}

}  // namespace
}  // namespace vorlane::test
