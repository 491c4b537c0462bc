#pragma once

#include <vector>

#include "Space.h"

namespace vorlane::resources {

struct TableDesc {
    Rgb (Space::*transform)(const Rgb&) const;
    std::array<Rgb, 3> corners;  ///< what pure red, green and blue must give
    double reach = 0.25;         ///< how far from a corner the table may bend to meet it
};

/// 65x65x65 RGBA nodes within 0..1, red fastest.
std::vector<float> make_table(const Space& space, const TableDesc& desc);

}  // namespace vorlane::resources
