/*
 * Computes filter weights on the CPU and hands them back in the caller's vectors. The centred
 * Gaussian and the magic kernel share one sampler that normalises its sum, the one-sided Gaussian
 * shapes and sums its own tail, and the box widths follow from sigma and the number of boxes.
 */
#include "core/FilterWeights.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace vorlane::math {
namespace {

/// Samples `profile`, a function of the distance from the middle tap in units of `width`, and normalises the samples.
void sample_centred(std::vector<float>& weights, size_t size, float width, float (*profile)(float)) {
    weights.resize(size);
    const size_t centre = size / 2;
    for (size_t i = 0; i < size; ++i) {
        const auto distance = static_cast<float>(std::max(i, centre) - std::min(i, centre));
        // The centre is set apart so that a width of 0 gives no 0 / 0; the other taps are then
        // infinitely far away and weigh 0.
        weights[i] = profile(i == centre ? 0 : distance / width);
    }
    const float sum = std::accumulate(weights.begin(), weights.end(), 0.0f);
    for (float& weight : weights) weight /= sum;
}

// Expects x from 0 up. The two pieces meet at 0.5 with the value 0.5, and the outer one falls to 0
// at 1.5.
float magic_kernel(float x) { return x >= 1.5f ? 0 : x > 0.5f ? (x - 1.5f) * (x - 1.5f) * 0.5f : 0.75f - x * x; }

/// Replaces the tail by the parabola that touches it and reaches zero just past the end, so that there is no step.
void taper(std::vector<float>& side) {
    const size_t size = side.size();
    float slope = std::numeric_limits<float>::max();
    size_t touch = size;
    while (touch > size / 2) {
        --touch;
        const float next = std::sqrt(side[touch]) / static_cast<float>(size - touch);
        // The least slope belongs to the tap where the parabola touches. When the slope stops
        // falling, that tap was the one before, `touch` + 1, so the replacement starts at `touch`
        // + 2.
        if (next >= slope) break;
        slope = next;
    }
    for (size_t i = touch + 2; i < size; ++i) side[i] = static_cast<float>((size - i) * (size - i)) * slope * slope;
}

}  // namespace

float usable_radius(float radius) { return radius > 0 && std::isfinite(radius) ? radius : 0; }

float reduction_for(float radius, float largest) {
    // For example, 40 with a limit of 17 goes 40, 20, 10 and returns 4.
    float factor = 1;
    while (radius / factor > largest) factor *= 2;
    return factor;
}

float gaussian_reach(float accuracy) { return std::sqrt(-2 * std::log(accuracy)); }

void make_gaussian_kernel(std::vector<float>& weights, size_t size, float sigma) {
    sample_centred(weights, size, sigma, [](float x) { return std::exp(-0.5f * x * x); });
}

void make_gaussian_kernel(std::pair<std::vector<float>, std::vector<float>>& kernel, float sigma, float accuracy,
                          int max_size) {
    auto& [side, beyond] = kernel;
    const float wanted = std::ceil(gaussian_reach(accuracy) * sigma) + 1;
    const auto limit = static_cast<float>(std::max(max_size, 16));
    const bool cut_short = limit <= wanted;

    side.resize(static_cast<size_t>(std::min(limit, wanted)));
    for (size_t i = 0; i < side.size(); ++i) {
        side[i] = static_cast<float>(std::exp(-0.5 * static_cast<double>(i * i) / sigma / sigma));
    }
    if (!cut_short && side.size() >= 4) taper(side);

    constexpr float kRootOfTwoPi = 2.5066283f;
    // When the tail is cut off, a sum of the taps would miss it, so the area under the whole curve
    // is used instead.
    const float sum =
        cut_short ? sigma * kRootOfTwoPi : side[0] + 2 * std::accumulate(side.begin() + 1, side.end(), 0.0f);
    beyond.resize(side.size());
    for (size_t i = 0; i < side.size(); ++i) {
        side[i] /= sum;
        beyond[i] = i == 0 ? 0.5f - side[0] / 2 : beyond[i - 1] - side[i];
    }
}

// Kovesi, "Fast Almost-Gaussian Filtering", 2010.
void make_gaussian_boxes(std::vector<float>& boxes, float sigma, size_t count) {
    if (count == 0) return;
    const auto n = static_cast<float>(count);
    const float ideal = std::floor(std::sqrt(12 * sigma * sigma / n + 1));
    const float lower = std::fmod(ideal, 2.0f) == 1 ? ideal : ideal - 1;
    // Counts the boxes of the lower odd width; the others are 2 wider. Sigma 10 with 3 boxes gives
    // ideal 20, lower 19 and 1.5 rounded to 2, so the widths are 19, 19 and 21.
    const float narrow =
        std::round((12 * sigma * sigma - n * lower * lower - 4 * n * lower - 3 * n) / (-4 * lower - 4));
    for (size_t i = 0; i < count; ++i) boxes.push_back(static_cast<float>(i) < narrow ? lower : lower + 2);
}

void magic_resampler(float radius, std::vector<float>& weights) {
    if (usable_radius(radius) == 0) return weights.assign(1, 1);
    const auto half = static_cast<size_t>(std::ceil(std::max(std::ceil(1.5f * radius), 4.0f) * 0.5f));
    // Makes `reach` odd in both cases: a radius of 2 gives half 2, reach 7 and 15 weights.
    const size_t reach = half + (half % 2 == 0 ? 5 : 4);
    sample_centred(weights, 2 * reach + 1, radius, magic_kernel);
}

}  // namespace vorlane::math
