#pragma once

#include "kernels/FilmPrintKernel.h"
#include "kernels/GradeKernels.h"
#include "kernels/VignetteKernel.h"
#include "processor/Chain.h"

namespace vorlane::processor {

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
    std::shared_ptr<CameraExposureComp> camera_exposure_;
    std::shared_ptr<WBKernel> white_balance_;

    // Optics and grain.
    std::shared_ptr<VignetteKernel> vignette_;

    // Film and print.
    std::shared_ptr<FilmPrintKernel> print_;
    std::shared_ptr<FilmExpandKernel> expand_;
    std::shared_ptr<ColorHeadKernel> color_head_;
    std::shared_ptr<FilmSaturationKernel> saturation_;
};

}  // namespace vorlane::processor
