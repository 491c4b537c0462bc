/*
 * Grades the frame through a LUT that a second, private kernel bakes from an identity with the
 * print settings. Baking is kept apart from the frame's pass: a change of state bakes at once, the
 * first run bakes before it prints, and other runs reuse the result. setup() then binds the baked
 * texture and the strength.
 */
#include "kernels/FilmPrintKernel.h"

#include <algorithm>
#include <cmath>

#include "color/CLutIdentity.h"

namespace vorlane {
namespace impl {

/// Bakes the print LUT from an identity.
class FilmPrintKernelProfile : public StateKernel<"kernel_film_print_lut"> {
public:
    using StateKernel::StateKernel;

    const std::shared_ptr<CLut>& get_profile() const { return print_; }

    void process() override {
        // make_profile() constructs this kernel without textures, so they are set here before the
        // pass.
        set_source(identity_->get_texture());
        set_destination(print_->get_texture());
        Kernel::process();
    }

    void setup(CommandEncoder& encoder) override {
        const State::Print& print = state().print_options;
        encoder.set_from(2, print.exposure, print.print_film_emulation, print.tonal_contrast.get_normalized_value(),
                         print.print_density, print.color_density.get_normalized_value(), print.print_model);
    }

private:
    static constexpr size_t kLutSize = 65;

    std::shared_ptr<CLut> make_identity() const {
        return std::make_shared<CLut3DIdentity>(get_command_queue(), kLutSize, get_wait_completed(),
                                                get_library_path());
    }

    // Both LUTs have the same size. Every bake reads identity_ and writes print_, so adjustments
    // never pile up on an earlier bake.
    std::shared_ptr<CLut> identity_ = make_identity();
    std::shared_ptr<CLut> print_ = make_identity();
};

}  // namespace impl

void FilmPrintKernel::update_state(const State& state) {
    StateKernel::update_state(state);
    // The profile must have the new state before it bakes, because its setup() reads the settings
    // from there.
    profile_->update_state(state);
    profile_->process();
}

void FilmPrintKernel::process() {
    // Until this bake, the LUT is still as make_identity() left it.
    if (first_run_) {
        profile_->process();
        first_run_ = false;
    }
    Kernel::process();
}

void FilmPrintKernel::setup(CommandEncoder& encoder) {
    encoder.set_from(2, profile_->get_profile()->get_texture(), strength());
}

// Called from the initialiser of profile_, when the base is already built and state() can be read.
std::shared_ptr<impl::FilmPrintKernelProfile> FilmPrintKernel::make_profile() const {
    return std::make_shared<impl::FilmPrintKernelProfile>(get_command_queue(), state(), nullptr, nullptr,
                                                          get_wait_completed(), get_library_path());
}

float FilmPrintKernel::strength() const {
    const State::Print& print = state().print_options;
    // The sliders below do not measure the emulation, so it takes the LUT in full.
    if (print.print_film_emulation) return 1;
    const float adjustment = std::abs(print.exposure / 3) + std::abs(print.tonal_contrast.get_normalized_value()) +
                             std::abs(print.color_density.get_normalized_value());
    // No adjustment gives log(1) = 0, which makes the kernel neutral. An adjustment of 0.001 gives
    // log(1.5), about 0.41, and from about 0.0034 on the strength stays at 1.
    return std::min(std::log(500 * adjustment + 1), 1.0f);
}

}  // namespace vorlane
