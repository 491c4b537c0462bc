#pragma once

#include "core/MorphKernel.h"

namespace vorlane {

/// Gives each pixel the mean chroma of its window. Its luma and alpha stay.
using SaturationAverage = MorphKernelOf<"kernel_saturation_average">;

}  // namespace vorlane
