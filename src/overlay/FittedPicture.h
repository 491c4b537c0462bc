#pragma once

#include "core/ResampleKernel.h"

namespace vorlane::overlay {

/// A picture scaled, without distortion, to fill a frame along one axis, and centred along the other.
struct FittedPicture {
    Texture texture;  ///< empty when the frame is too small for a single pixel of it
    math::float2 offset{0, 0};
    size_t visible_width = 0;  ///< all columns from this one on are transparent
};

/// Remembers the last few results for each picture, since frame after frame has the same size. A picture must
/// therefore never change, and must belong to one queue.
FittedPicture fit(const Command& command, const Texture& picture, const Texture& frame, ResampleKernel::Mode mode);

}  // namespace vorlane::overlay
