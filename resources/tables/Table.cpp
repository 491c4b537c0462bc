/*
 * Samples one direction of a colour space on a regular grid, then bends the result near pure red,
 * green and blue. The miss at each of these corners is measured first and faded into the nodes
 * around it.
 */
#include "Table.h"

#include <algorithm>
#include <cmath>

namespace vorlane::resources {
namespace {

constexpr int kSize = 65;
constexpr std::array<Rgb, 3> kPrimaries{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr double kCornerPrecision = 0.00005;  // they are given to four decimals

double clip(double value) { return std::clamp(value, 0.0, 1.0); }

/// Falls smoothly from 1 at the centre to 0 at the reach.
double bump(const Rgb& point, const Rgb& centre, double reach) {
    const Rgb offset{point[0] - centre[0], point[1] - centre[1], point[2] - centre[2]};
    // At half the reach, this is 1 - 0.25 = 0.75, and the weight is 0.5625. Beyond the reach it
    // stays 0 instead of rising again when squared.
    const double inside = std::max(0.0, 1 - dot(offset, offset) / (reach * reach));
    return inside * inside;
}

}  // namespace

std::vector<float> make_table(const Space& space, const TableDesc& desc) {
    const auto transform = [&](const Rgb& input) { return each((space.*desc.transform)(input), clip); };

    std::array<Rgb, 3> corrections{};
    for (int corner = 0; corner < 3; ++corner) {
        const Rgb plain = transform(kPrimaries[corner]);
        for (int channel = 0; channel < 3; ++channel) {
            const double miss = desc.corners[corner][channel] - plain[channel];
            // A smaller miss is only the rounding of the given corner, so the computed value is
            // kept.
            if (std::abs(miss) > kCornerPrecision) corrections[corner][channel] = miss;
        }
    }

    std::vector<float> table;
    for (int node = 0; node < kSize * kSize * kSize; ++node) {
        // Node 66 is 1 in red, 66 / 65 = 1 in green and 0 in blue, which gives the input (1/64,
        // 1/64, 0).
        const auto level = [node](int stride) { return node / stride % kSize / (kSize - 1.0); };
        const Rgb input{level(1), level(kSize), level(kSize * kSize)};
        Rgb output = transform(input);
        for (int corner = 0; corner < 3; ++corner) {
            const double weight = bump(input, kPrimaries[corner], desc.reach);
            for (int channel = 0; channel < 3; ++channel) output[channel] += weight * corrections[corner][channel];
        }
        // A correction can push a channel out of range again.
        for (const double value : output) table.push_back(float(clip(value)));
        table.push_back(1);
    }
    return table;
}

}  // namespace vorlane::resources
