#pragma once

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "core/Kernel.h"
#include "host/Picture.h"

namespace vorlane::test {

using host::painted;
using host::Picture;
using host::Pixel;
using Format = TextureDesc::PixelFormat;

inline constexpr std::array kFloatFormats = {Format::rgba32float, Format::rgba16float};

/// How far a value of about 1 may be off after a few stores in the format.
constexpr float precision_of(Format format) { return format == Format::rgba16float ? 2e-3f : 1e-5f; }

/// The tests' queue on the default device.
const void* queue();

bool under_oclgrind();

/// A frame as a host hands it over, the picture's bottom row first.
Texture upload(const Picture& picture, Format format = Format::rgba32float);
Picture download(const Texture& texture);

/// A texture filled with -7, so that a texel that no kernel wrote stands out.
Texture blank(int width, int height, Format format = Format::rgba32float);

/// What a kernel or a filter makes of the picture in a new destination of the same size.
Picture run(auto&& stage, const Picture& picture, Format format = Format::rgba32float) {
    const Texture destination = blank(picture.width, picture.height, format);
    stage.process(upload(picture, format), destination);
    return download(destination);
}

/// Values from 0 to 1 in all four channels that 16-bit floats hold exactly; always the same for one seed.
Picture noise(int width, int height, unsigned seed = 1);

/// For EXPECT_TRUE. Names the first pixel that is further off than the tolerance.
testing::AssertionResult is_near(const Picture& actual, const Picture& expected, float tolerance);

/// Makes a kernel library of the default one and `source`; returns its path.
std::string library_with(const std::string& source);

}  // namespace vorlane::test
