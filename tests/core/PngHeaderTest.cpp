#include <gmock/gmock.h>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include "core/PngHeader.h"
#include "support/Pictures.h"

namespace vorlane::test {
namespace {

Bytes png_of(const cv::Mat& picture) {
    Bytes bytes;
    EXPECT_TRUE(cv::imencode(".png", picture, bytes));
    return bytes;
}

/// A picture of two sides and many colours, so that sides swapped or pixels of another decoder would show.
cv::Mat gradient(int depth) {
    cv::Mat picture(7, 13, CV_MAKETYPE(depth, 4));
    cv::randu(picture, 0, depth == CV_8U ? 256 : 65536);
    return picture;
}

// OpenCV gives bytes to the first decoder that claims their signature, and its decoder of medical pictures looks for
// its mark at byte 128: a PNG that carries it, or the starts of other formats, is still PNG's alone.
TEST(PngHeader, IsTheSizeOfWhatOpenCvDecodesAsPngWhateverOtherMarksThePngCarries) {
    constexpr char kStarts[] = "\xFF\xD8\xFF RIFF\0\0\0\0WEBPVP8  II*\0 MM\0* BM #?RADIANCE P6 DICM";
    const std::string_view other_starts(kStarts, sizeof kStarts - 1);
    for (const int depth : {CV_8U, CV_16U}) {
        const cv::Mat picture = gradient(depth);
        const Bytes plain = png_of(picture);
        const Bytes cases[] = {plain, with_mark(plain, "DICM", 128), with_mark(plain, other_starts, 41),
                               with_mark(with_mark(plain, "DICM", 128), other_starts, 41)};
        for (size_t k = 0; k < std::size(cases); ++k) {
            SCOPED_TRACE(testing::Message() << "depth " << depth << ", case " << k);
            const cv::Mat decoded = cv::imdecode(cases[k], cv::IMREAD_UNCHANGED);
            ASSERT_EQ(decoded.type(), picture.type());
            ASSERT_EQ(decoded.size(), picture.size());
            EXPECT_EQ(cv::norm(decoded, picture, cv::NORM_INF), 0);
            const auto size = png_size(cases[k]);
            ASSERT_TRUE(size);
            EXPECT_EQ(size->width, 13u);
            EXPECT_EQ(size->height, 7u);
        }
    }
}

TEST(PngHeader, APngWhoseImageIsBrokenDecodesToNothingThoughItCarriesAnotherFormatsMark) {
    const Bytes plain = png_of(gradient(CV_8U));
    Bytes cut = with_mark(plain, "DICM", 128), damaged = cut;
    cut.resize(cut.size() - 40);
    // Within the image chunk, which follows the marked one.
    for (size_t k = damaged.size() - 40; k < damaged.size() - 20; ++k) damaged[k] ^= 0x5A;
    for (const Bytes& broken : {cut, damaged}) {
        EXPECT_TRUE(png_size(broken));
        EXPECT_TRUE(cv::imdecode(broken, cv::IMREAD_UNCHANGED).empty());
    }
}

TEST(PngHeader, TellsAFileWhoseChunksAreWholeToItsEndFromOneCutShort) {
    const Bytes plain = png_of(gradient(CV_16U));
    const auto cut_to = [&](size_t size) { return Bytes(plain.begin(), plain.begin() + size); };
    Bytes huge_length = plain;
    huge_length[33] = 0xFF;  // the length of the chunk after the header
    Bytes trailing = plain;
    trailing.insert(trailing.end(), {1, 2, 3});
    const std::tuple<const char*, Bytes, bool> cases[] = {
        {"whole", plain, true},
        {"with bytes past its end chunk", trailing, true},
        {"without its end chunk", cut_to(plain.size() - 12), false},
        {"cut within its end chunk", cut_to(plain.size() - 1), false},
        {"cut within its image", cut_to(plain.size() * 3 / 4), false},
        {"a chunk longer than the file", huge_length, false},
        {"the signature alone", cut_to(8), false},
        {"nothing", {}, false},
    };
    for (const auto& [name, bytes, whole] : cases) EXPECT_EQ(png_chunks_are_whole(bytes), whole) << name;
}

TEST(PngHeader, IsNothingForAnyOtherFormatOrAHeaderCutShort) {
    for (const auto& [name, bytes] : pictures_not_png()) EXPECT_FALSE(png_size(bytes)) << name;
}

}  // namespace
}  // namespace vorlane::test
