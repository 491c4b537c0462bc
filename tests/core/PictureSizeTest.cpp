/*
 * Checks that declared_size reads from a file's header the same width and height that OpenCV gets
 * by decoding it. Pictures are encoded in memory, first whole in each known format, then cut short
 * or in a format it does not know, where it must return nothing.
 */
#include <gmock/gmock.h>
#include <opencv2/imgcodecs.hpp>

#include "core/PictureSize.h"

namespace vorlane::test {
namespace {

std::vector<uint8_t> encoded(const cv::Mat& picture, const char* extension, const std::vector<int>& options = {}) {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(cv::imencode(extension, picture, bytes, options)) << extension;
    return bytes;
}

TEST(PictureSize, IsWhatTheDecoderMakesOfEveryKnownFormat) {
    // Of two sides, so that width and height cannot be swapped unseen.
    const cv::Mat opaque(7, 13, CV_8UC3, cv::Scalar(10, 20, 30)), clear(300, 5, CV_8UC4, cv::Scalar(1, 2, 3, 4));
    // The cases reach different headers of the same format. The TIFF of 70000 rows has a height
    // beyond 16 bits. Without a quality OpenCV writes WebP losslessly, so the two cases with 90
    // add the lossy form, without and with alpha.
    const std::vector<uint8_t> cases[] = {
        encoded(opaque, ".png"),
        encoded(cv::Mat(opaque.size(), CV_16UC1, cv::Scalar(1000)), ".png"),
        encoded(opaque, ".jpg"),
        encoded(clear.colRange(0, 3), ".jpg", {cv::IMWRITE_JPEG_PROGRESSIVE, 1}),
        encoded(opaque, ".tiff"),
        encoded(cv::Mat(70000, 1, CV_8UC1, cv::Scalar(0)), ".tiff"),
        encoded(opaque, ".webp"),
        encoded(opaque, ".webp", {cv::IMWRITE_WEBP_QUALITY, 90}),
        encoded(clear, ".webp", {cv::IMWRITE_WEBP_QUALITY, 90}),
        encoded(opaque, ".bmp"),
    };
    for (size_t k = 0; k < std::size(cases); ++k) {
        const cv::Mat decoded = cv::imdecode(cases[k], cv::IMREAD_UNCHANGED);
        const auto size = declared_size(cases[k]);
        // Has to stop the test here, as the size is dereferenced next.
        ASSERT_TRUE(size) << "case " << k;
        EXPECT_EQ(size->width, size_t(decoded.cols)) << "case " << k;
        EXPECT_EQ(size->height, size_t(decoded.rows)) << "case " << k;
    }
}

TEST(PictureSize, IsNothingForAnotherFormatOrAHeaderCutShort) {
    const cv::Mat picture(7, 13, CV_8UC3, cv::Scalar(10, 20, 30));
    const auto cut = [](std::vector<uint8_t> bytes, size_t length) {
        bytes.resize(length);
        return bytes;
    };
    // Several cuts fall one byte before the size is complete: it ends at byte 24 in a PNG, 25 in a
    // lossless WebP, 30 in a lossy one and 26 in a BMP.
    const std::vector<uint8_t> cases[] = {
        {},
        {1, 2, 3},
        encoded(picture, ".ppm"),
        cut(encoded(picture, ".png"), 23),
        cut(encoded(picture, ".jpg"), 100),
        cut(encoded(picture, ".tiff"), 12),
        cut(encoded(picture, ".webp"), 24),
        cut(encoded(picture, ".webp", {cv::IMWRITE_WEBP_QUALITY, 90}), 29),
        cut(encoded(picture, ".bmp"), 25),
    };
    for (size_t k = 0; k < std::size(cases); ++k) EXPECT_FALSE(declared_size(cases[k])) << "case " << k;
}

}  // namespace
}  // namespace vorlane::test
