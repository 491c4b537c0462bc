#pragma once

#include "kernels/StateKernel.h"

namespace vorlane {

/// Changes the exposure towards the edges. The mask view and a drag of the handle exaggerate it, to show where it lies.
class VignetteKernel : public StateKernel<"kernel_vignette"> {
public:
    using StateKernel::StateKernel;

    void setup(CommandEncoder& encoder) override;
    bool is_neutral() const override;
};

}  // namespace vorlane
