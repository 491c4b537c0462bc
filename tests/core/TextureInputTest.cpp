/*
 * Loads textures from encoded images and from raw floats, and checks the scaled RGBA values and
 * the errors. Images are encoded in memory by OpenCV, and where OpenCV is what fails, the expected
 * message is taken from OpenCV itself, so the tests do not depend on its wording.
 */
#include <functional>
#include <sstream>

#include <gmock/gmock.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "core/TextureInput.h"
#include "support/Gpu.h"

namespace vorlane::test {
namespace {

std::vector<uint8_t> encoded(const cv::Mat& image, const char* extension = ".png") {
    std::vector<uint8_t> bytes;
    cv::imencode(extension, image, bytes);
    return bytes;
}

/// What OpenCV itself says when the call fails.
std::string refusal_of(const std::function<void()>& call) {
    // Returns an empty string when nothing is thrown, so a call that unexpectedly succeeds does
    // not match a real message.
    try {
        call();
    } catch (const cv::Exception& exception) {
        return exception.what();
    }
    return "";
}

std::vector<float> contents_of(const TextureInput& input) {
    std::vector<float> contents;
    EXPECT_FALSE(input.get_texture()->get_contents(contents));
    return contents;
}

TEST(TextureInput, DecodesToRgbaWithTheScalesOfStoredLuts) {
    constexpr float kWhite = 255.0f / 256;
    // Values are divided by 256 or 65536 and not by the largest value, so 8-bit white is 255/256
    // and 64 is exactly 0.25. OpenCV stores blue first: {0, 128, 255} must come out as red
    // 255/256, green 0.5, blue 0. Images without alpha get 255/256 there, not 1.
    const std::pair<cv::Mat, std::vector<float>> cases[] = {
        {cv::Mat_<uint8_t>({255, 64}), {kWhite, kWhite, kWhite, kWhite, 0.25f, 0.25f, 0.25f, kWhite}},
        {cv::Mat(1, 1, CV_8UC3, {0, 128, 255}), {kWhite, 0.5f, 0, kWhite}},
        {cv::Mat(1, 1, CV_16UC4, {8192, 16384, 32768, 49152}), {0.5f, 0.25f, 0.125f, 0.75f}},
    };
    for (const auto& [image, expected] : cases) {
        TextureInput input(queue());
        ASSERT_FALSE(input.load_from_image(encoded(image)));
        EXPECT_EQ(contents_of(input), expected);
    }
}

// All the failures hit the same input, so the checks at the end show that none of them replaced or
// cleared the first texture.
TEST(TextureInput, AFailedLoadSaysWhyAndKeepsTheTexture) {
    const std::vector<float> data(2 * 2 * 2 * 4, 0.5f);
    TextureInput input(queue());
    ASSERT_FALSE(input.load_from_data(data, 2, 2, 2));

    // No decoder takes them, and the conversion of the empty picture that results says why.
    const Error no_picture = input.load_from_image(std::vector<uint8_t>{1, 2, 3});
    EXPECT_EQ(no_picture.value(), 400);
    EXPECT_EQ(no_picture.message(), refusal_of([] {
                  cv::Mat rgba;
                  cv::cvtColor(cv::Mat(), rgba, cv::COLOR_GRAY2RGBA);
              }));
    EXPECT_EQ(input.load_from_image(std::vector<uint8_t>{}).message(),
              refusal_of([] { cv::imdecode(std::vector<uint8_t>{}, cv::IMREAD_UNCHANGED); }));
    EXPECT_EQ(input.load_from_image(encoded(cv::Mat(1, 1, CV_16SC1, 0.0), ".tiff")).message(),
              "Vorlane error: Image pixel depth is not supported");
    // 3 x 3 texels need 36 floats and data has 32.
    EXPECT_EQ(input.load_from_data(data, 3, 3).value(), 503);
    // 2^31 x 2^31 x 4 is 2^64 texels, which wraps to 0 in 64 bits and would then seem to fit.
    EXPECT_EQ(input.load_from_data(data, size_t{1} << 31, size_t{1} << 31, 4).value(), 503);
    EXPECT_EQ(input.load_from_data(data, 0, 2).value(), 400);
    std::istringstream garbage("garbage");
    // The stream operator has no error to return, so it throws.
    EXPECT_THROW(garbage >> input, std::ios_base::failure);

    EXPECT_EQ(input.get_texture()->get_type(), TextureDesc::Type::i3d);
    EXPECT_EQ(contents_of(input), data);
}

}  // namespace
}  // namespace vorlane::test
