/*
 * Decodes the two embedded overlay pictures and checks them pixel by pixel against fixed
 * coordinates. Picture unpacks the encoded bytes and keeps one colour channel and the alpha
 * channel, on which the tests then count and compare pixels.
 */
#include <gmock/gmock.h>
#include <opencv2/imgcodecs.hpp>

#include "resources/OverlayPictures.h"

namespace vorlane {
namespace {

struct Picture {
    // IMREAD_UNCHANGED keeps the alpha channel, which the default mode would drop. Channel 1 of
    // the four stands for the grey value.
    Picture(const uint8_t* data, uint32_t length) {
        const cv::Mat image = cv::imdecode(std::vector(data, data + length), cv::IMREAD_UNCHANGED);
        EXPECT_EQ(image.size(), cv::Size(3840, 2160));
        EXPECT_EQ(image.type(), CV_8UC4);
        cv::extractChannel(image, grey, 1);
        cv::extractChannel(image, alpha, 3);
    }

    cv::Mat1b grey, alpha;
};

TEST(OverlayPictures, TheGradientIsAnOpaqueRampWhoseGreysContinueOutsideIt) {
    const Picture gradient(vorlane_falsecolor_gradient_1K, vorlane_falsecolor_gradient_1K_len);
    const cv::Rect strip(163, 151, 60, 1858);
    // The two counts together mean that the strip is fully opaque and that nothing outside it is
    // visible.
    EXPECT_EQ(cv::countNonZero(gradient.alpha), strip.area());
    EXPECT_EQ(cv::countNonZero(gradient.alpha(strip) == 255), strip.area());
    for (int row = 0; row < 2160; ++row) {
        // Row 151 gives 255 * 1857 / 1857 = 255 and row 2008 gives 0; the clamp holds those values
        // above and below. Columns 160 and 225 lie beside the strip, where alpha is 0 but the grey
        // must follow the same ramp.
        const double expected = std::clamp(255.0 * (2008 - row) / 1857, 0.0, 255.0);
        for (const int column : {160, 163, 222, 225}) ASSERT_NEAR(gradient.grey(row, column), expected, 0.5) << row;
    }
}

TEST(OverlayPictures, TheScaleIsARoundedGreyPanelWithThreeLabelledTicks) {
    const Picture scale(vorlane_falsecolor_scale_8K, vorlane_falsecolor_scale_8K_len);
    EXPECT_EQ(cv::countNonZero(scale.alpha), cv::countNonZero(scale.alpha(cv::Rect(0, 105, 163, 1950))));
    // Pixels fainter than the panel's alpha of 129, such as those of its rounded corners, must
    // still carry its grey of 127.
    EXPECT_EQ(cv::countNonZero((scale.alpha < 129) & (scale.grey != 127)), 0);
    for (const cv::Point edge : {cv::Point(0, 600), {162, 600}, {80, 105}, {80, 2054}})
        EXPECT_EQ(scale.alpha(edge), 129);
    for (const cv::Point corner : {cv::Point(0, 105), {162, 2054}}) EXPECT_EQ(scale.alpha(corner), 0);

    const cv::Mat1b white = (scale.grey == 255) & (scale.alpha == 255);
    // Column 162 is the panel's last. Three ticks of 10 rows each make 30 white pixels there.
    EXPECT_EQ(cv::countNonZero(white.col(162)), 30);
    for (const auto& [top, digits] : {std::pair{151, 3}, {1096, 2}, {1999, 1}}) {
        EXPECT_EQ(cv::countNonZero(white(cv::Rect(162, top, 1, 10))), 10) << top;
        cv::Mat1b inked;
        // Collapses the 90 rows around a tick into one, in which a column is set if any of its
        // pixels is white. Each step from unset to set then begins a new digit, so the count is
        // that of the digits, provided that gaps separate them.
        cv::reduce(white(cv::Rect(0, top - 40, 135, 90)), inked, 0, cv::REDUCE_MAX);
        EXPECT_EQ(cv::countNonZero(inked.colRange(1, 135) > inked.colRange(0, 134)), digits) << top;
    }
}

}  // namespace
}  // namespace vorlane
