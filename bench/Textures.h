#pragma once

namespace vorlane::bench {

/// The names of its rows, for choosing them.
inline constexpr char kTextureRows[] = "pass, kept texture; pass, fresh texture";

/// Prints what one pass into a kept texture costs, and what making a texture, a pass into it and dropping it cost.
void measure_fresh_textures(int width, int height, double frame_copy);

}  // namespace vorlane::bench
