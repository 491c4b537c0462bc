#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

#include "support/Gpu.h"

namespace vorlane::test {

/// The fast blur's sigma for a radius of 1.
inline constexpr float kFastSigma = 0.4714045f;

/// One channel under centred weights, along x or along y, with the edges clamped.
inline Picture convolved(Picture picture, size_t channel, const std::vector<float>& weights, bool along_x) {
    const int length = along_x ? picture.width : picture.height, lines = along_x ? picture.height : picture.width;
    const int reach = static_cast<int>(weights.size() / 2);
    for (int line = 0; line < lines; ++line) {
        const auto at = [&](int i) -> float& { return (along_x ? picture.at(i, line) : picture.at(line, i))[channel]; };
        std::vector<float> padded;
        for (int i = -reach; i < length + reach; ++i) padded.push_back(at(std::clamp(i, 0, length - 1)));
        for (int i = 0; i < length; ++i)
            at(i) = std::inner_product(weights.data(), weights.data() + weights.size(), &padded[i], 0.0f);
    }
    return picture;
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
