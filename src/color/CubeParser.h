#pragma once

#include <cstddef>
#include <iosfwd>
#include <vector>

#include "core/Math.h"

namespace vorlane {

/// What a .cube file says. Nothing here checks that the rows fill the cube.
struct CubeParser {
    std::vector<float> data;  ///< red, green, blue and 1 for each row
    size_t lut_size = 0;
    size_t channels = 4;

    // Recorded, but not applied to the table.
    math::float3 domain_min{0, 0, 0};
    math::float3 domain_max{1, 1, 1};
};

/// Parses the whole stream. Throws an `Error`: NOT_SUPPORTED for a 1D or 2D table, else PARSE_ERROR. Its line number
/// does not count empty lines.
std::istream& operator>>(std::istream& stream, CubeParser& parser);

}  // namespace vorlane
