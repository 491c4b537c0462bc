#pragma once

#include <memory>

#include "kernels/StateKernel.h"

namespace vorlane {

namespace impl {
class FilmPrintKernelProfile;
}

/// Prints the frame through a LUT of the print's exposure, contrast, colour density and range. The LUT is baked by the
/// first run after each change of the state, so a kernel that never runs costs nothing.
class FilmPrintKernel : public StateKernel<"kernel_film_print"> {
public:
    using Kernel::process;
    using StateKernel::StateKernel;

    void update_state(const State& state);

    void process() override;
    void setup(CommandEncoder& encoder) override;
    bool is_neutral() const override { return strength() == 0; }

private:
    /// Fades the LUT in over the first small step of any adjustment.
    float strength() const;

    std::shared_ptr<impl::FilmPrintKernelProfile> profile_;
};

}  // namespace vorlane
