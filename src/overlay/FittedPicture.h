#pragma once

#include "core/ResampleKernel.h"

namespace vorlane::overlay {

/// A picture scaled, without distortion, to fill a frame along one axis, and centred along the other.
struct FittedPicture {
    /// Without the transparent columns on its right: the legend and the scale fill only a strip. Empty when the frame
    /// is too small for a single pixel of the picture.
    Texture texture;
    size_t width = 0;  ///< with those columns
    math::float2 offset{0, 0};
};

/// Remembers the last few results for each picture, since frame after frame has the same size. A picture must
/// therefore never change, and must belong to one queue.
FittedPicture fit(const Command& command, const Texture& picture, const Texture& frame, ResampleKernel::Mode mode);

}  // namespace vorlane::overlay
