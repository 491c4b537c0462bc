/*
 * Compares two pictures channel by channel and prints a short description of one.
 */
#include "host/Picture.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace vorlane::host {

float largest_difference(const Picture& a, const Picture& b) {
    if (a.width != b.width || a.height != b.height) return INFINITY;
    float largest = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        for (size_t channel = 0; channel < 4; ++channel) {
            const float left = a.pixels[i][channel];
            const float right = b.pixels[i][channel];
            // NaN on both sides counts as equal.
            if (std::isnan(left) != std::isnan(right)) return INFINITY;
            // Equal infinities fail both comparisons and are skipped; subtracting them would give
            // NaN.
            if (left < right || right < left) largest = std::max(largest, std::abs(left - right));
        }
    }
    return largest;
}

std::ostream& operator<<(std::ostream& stream, const Picture& picture) {
    stream << picture.width << 'x' << picture.height;
    // An empty picture has no first pixel to print. A new 2 by 1 picture prints as "2x1 beginning
    // 0 0 0 1".
    if (picture.pixels.empty()) return stream;
    stream << " beginning";
    for (const float channel : picture.pixels.front()) stream << ' ' << channel;
    return stream;
}

}  // namespace vorlane::host
