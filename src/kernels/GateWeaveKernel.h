#pragma once

#include "kernels/StateKernel.h"

namespace vorlane {

/// Zooms, shifts and turns the frame by what the animator has written into the state.
class GateWeaveKernel : public StateKernel<"kernel_gate_weave"> {
public:
    using Kernel::process;
    using StateKernel::StateKernel;

    void process() override;
    bool is_neutral() const override;
};

}  // namespace vorlane
