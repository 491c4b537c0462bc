/*
 * Declares a kernel whose overlay, mask and blending settings can be given at construction or
 * changed between runs. The setters store their values for the next `setup`; only the one for the
 * mask may also create a texture.
 */
#pragma once

#include "core/ResampleKernel.h"

namespace vorlane {

/// Mixes an overlay of any size into the source, by an opacity and a mask. A run without an overlay throws.
class BlendKernel : public Kernel {
public:
    // Passed to the shader as a 32-bit integer, so the width of the type matters.
    enum Mode : int32_t { normal };

    BlendKernel(const void* command_queue, Texture source, Texture destination, Texture overlay, const Texture& mask,
                float opacity, Mode mode, ResampleKernel::Mode interpolation,
                bool wait_until_completed = WAIT_UNTIL_COMPLETED, const std::string& library_path = {});
    // Leaves source and destination empty, to be set before a run.
    BlendKernel(const void* command_queue, Texture overlay, const Texture& mask, float opacity, Mode mode,
                ResampleKernel::Mode interpolation, bool wait_until_completed = WAIT_UNTIL_COMPLETED,
                const std::string& library_path = {});
    BlendKernel(const void* command_queue, Texture overlay, float opacity, Mode mode,
                ResampleKernel::Mode interpolation, bool wait_until_completed = WAIT_UNTIL_COMPLETED,
                const std::string& library_path = {});
    // Leaves the overlay empty too: call `set_overlay` before the first run.
    BlendKernel(const void* command_queue, float opacity, Mode mode, ResampleKernel::Mode interpolation,
                bool wait_until_completed = WAIT_UNTIL_COMPLETED, const std::string& library_path = {});

    // An empty pointer is accepted here and makes the next `setup` throw.
    void set_overlay(const Texture& overlay) { overlay_ = overlay; }
    /// An empty pointer stands for a white mask.
    void set_mask(const Texture& mask);
    void set_opacity(float opacity) { opacity_ = opacity; }
    void set_mode(Mode mode) { mode_ = mode; }
    void set_interpolation(ResampleKernel::Mode interpolation) { interpolation_ = interpolation; }

    void setup(CommandEncoder& encoder) override;

private:
    Texture overlay_;
    // Not the pointer the caller passed when that one was empty, but the white pixel made for it.
    Texture mask_;
    float opacity_;
    Mode mode_;
    ResampleKernel::Mode interpolation_;
};

}  // namespace vorlane
