#pragma once

#include "core/Kernel.h"

namespace vorlane {

/// Scales its source to the size of its destination.
class ResampleKernel : public Kernel {
public:
    /// The values are shared with the shaders.
    enum Mode : int32_t { bilinear, bicubic, box_average };

    ResampleKernel(const void* command_queue, Texture source, Texture destination, Mode mode = bilinear,
                   bool wait_until_completed = WAIT_UNTIL_COMPLETED, const std::string& library_path = {});
    explicit ResampleKernel(const void* command_queue, Mode mode = bilinear,
                            bool wait_until_completed = WAIT_UNTIL_COMPLETED, const std::string& library_path = {});
};

}  // namespace vorlane
