#pragma once

#include "kernels/CAReductionKernel.h"
#include "kernels/FilmBloomKernel.h"
#include "kernels/FilmPrintKernel.h"
#include "kernels/GradeKernels.h"
#include "kernels/GrainKernels.h"
#include "kernels/HalationBloomMixer.h"
#include "kernels/HalationKernel.h"
#include "kernels/ProfileKernels.h"
#include "kernels/VignetteKernel.h"
#include "processor/Chain.h"

namespace vorlane::processor {

/// The print medium "Cineon Film Log", whose inverse direction encodes the graded frame. Reached through `Singleton`.
struct cineon_print_space : _VRLN_StreamSpace_ {
    cineon_print_space();
};

/// The road from the stream's colour space through camera, lens, film and print, and back.
class Base : public Chain {
public:
    /// The flag has no effect.
    Base(const void* command_queue, const State& state, bool flag, Texture source, Texture destination,
         bool wait_until_completed, const std::string& library_path);

    /// Feeds and switches the kernels; it never makes or removes one.
    void update_state(const State& state);

private:
    // Input.
    std::shared_ptr<StreamTransform> input_transform_;
    std::shared_ptr<CameraExposureComp> camera_exposure_;
    std::shared_ptr<CameraProfileKernel> camera_profile_;
    std::shared_ptr<CAReductionKernel> ca_reduction_;
    std::shared_ptr<WBKernel> white_balance_;

    // Optics and grain.
    std::shared_ptr<HalationBloomMixer> mixer_;
    std::shared_ptr<HalationKernel> halation_;
    std::shared_ptr<FilmBloomKernel> bloom_;
    std::shared_ptr<VignetteKernel> vignette_;
    std::shared_ptr<FilmGrainKernel> film_grain_;
    std::shared_ptr<ScanGrainKernel> scan_grain_;

    // Film and print.
    std::shared_ptr<FilmPrintKernel> print_;
    std::shared_ptr<FilmNormalizeKernel> normalizer_;
    std::shared_ptr<FilmProfileKernel> film_profile_;
    std::shared_ptr<FilmPrintProfileKernel> print_profile_;
    std::shared_ptr<StreamTransform> print_space_transform_;
    std::shared_ptr<FilmExpandKernel> expand_;
    std::shared_ptr<ColorHeadKernel> color_head_;
    std::shared_ptr<FilmSaturationKernel> saturation_;
    std::shared_ptr<StreamTransform> output_transform_;
};

}  // namespace vorlane::processor
