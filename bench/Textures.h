#pragma once

#include <array>

namespace vorlane::bench {

/// The names of its rows: a pass into a kept texture, and into one made and dropped each time.
inline constexpr std::array<const char*, 2> kTextureRows = {"pass, kept texture", "pass, fresh texture"};

/// Prints what one pass into a kept texture costs, and what making a texture, a pass into it and dropping it cost.
void measure_fresh_textures(int width, int height, double frame_copy);

}  // namespace vorlane::bench
