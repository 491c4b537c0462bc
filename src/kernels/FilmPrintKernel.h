#pragma once

#include <memory>

#include "kernels/StateKernel.h"

namespace vorlane {

namespace impl {
class FilmPrintKernelProfile;
}

/// Prints the frame through a LUT of the print's exposure, contrast, colour density and range. The kernel makes the
/// LUT once; its first run bakes it, and so does each change of the state.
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

    std::shared_ptr<impl::FilmPrintKernelProfile> make_profile() const;

    std::shared_ptr<impl::FilmPrintKernelProfile> profile_ = make_profile();
    bool first_run_ = true;
};

}  // namespace vorlane
