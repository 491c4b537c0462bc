/*
 * Sums the colours by Rec. 709 weights, so white gives 1.
 */
#pragma once

#include "support/Gpu.h"

namespace vorlane::test {

inline float luma(const Pixel& p) { return 0.2126f * p[0] + 0.7152f * p[1] + 0.0722f * p[2]; }

}  // namespace vorlane::test
