#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "support/Gpu.h"

namespace vorlane::test {

/// The fast blur's sigma for a radius of 1.
inline constexpr float kFastSigma = 0.4714045f;

/// One channel under centred weights, along x or along y, with the edges clamped.
inline Picture convolved(const Picture& picture, size_t channel, const std::vector<float>& weights, bool along_x) {
    return painted(picture.width, picture.height, [&](int x, int y) {
        Pixel pixel = picture.at(x, y);
        pixel[channel] = 0;
        int offset = -static_cast<int>(weights.size() / 2);
        for (const float weight : weights) {
            const Pixel& other = along_x ? picture.at(std::clamp(x + offset, 0, picture.width - 1), y)
                                         : picture.at(x, std::clamp(y + offset, 0, picture.height - 1));
            pixel[channel] += weight * other[channel];
            ++offset;
        }
        return pixel;
    });
}

/// The direct Gaussian, out to four sigmas. A sigma of 0 leaves its channel.
inline Picture gaussian_of(Picture picture, const std::array<float, 4>& sigmas) {
    for (size_t channel = 0; channel < 4; ++channel) {
        const float sigma = sigmas[channel];
        if (sigma == 0) continue;
        std::vector<float> weights;
        float sum = 0;
        for (float x = -std::ceil(4 * sigma); x <= std::ceil(4 * sigma); ++x) {
            sum += weights.emplace_back(std::exp(-x * x / (2 * sigma * sigma)));
        }
        for (float& weight : weights) weight /= sum;
        picture = convolved(convolved(picture, channel, weights, true), channel, weights, false);
    }
    return picture;
}

inline Picture gaussian_of(const Picture& picture, float sigma) {
    return gaussian_of(picture, {sigma, sigma, sigma, sigma});
}

}  // namespace vorlane::test
