#pragma once

#include <cstddef>
#include <utility>
#include <vector>

/// The weights of one-dimensional filters.
namespace vorlane::math {

/// A radius that is not a positive finite number counts as 0.
float usable_radius(float radius);

/// The least power of two that divides a finite `radius` down to at most `largest`.
float reduction_for(float radius, float largest);

/// How many sigmas from its centre a Gaussian has fallen to `accuracy` of its peak.
float gaussian_reach(float accuracy);

/// `size` samples that add up to 1, centred on the index size / 2.
void make_gaussian_kernel(std::vector<float>& weights, size_t size, float sigma);

/// One side of a Gaussian from the centre outward, and for each tap the weight that lies beyond it. The accuracy lies
/// between 0 and 1; a `max_size` below 16 counts as 16.
void make_gaussian_kernel(std::pair<std::vector<float>, std::vector<float>>& kernel, float sigma, float accuracy,
                          int max_size);

/// Appends the widths of `count` box filters that, one after the other, come close to a Gaussian.
void make_gaussian_boxes(std::vector<float>& boxes, float sigma, size_t count);

/// The magic kernel, a quadratic B-spline, stretched by `radius`: an odd number of weights that add up to 1.
void magic_resampler(float radius, std::vector<float>& weights);

}  // namespace vorlane::math
