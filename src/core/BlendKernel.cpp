/*
 * Prepares the arguments for mixing an overlay into a source through a mask. The shorter
 * constructors delegate step by step to the longest, filling in empty textures, so the mask is set
 * up in one place. An overlay may be missing until the kernel runs, but a mask is put in place
 * from construction on.
 */
#include "core/BlendKernel.h"

#include <stdexcept>
#include <utility>

namespace vorlane {

BlendKernel::BlendKernel(const void* command_queue, Texture source, Texture destination, Texture overlay,
                         const Texture& mask, float opacity, Mode mode, ResampleKernel::Mode interpolation,
                         bool wait_until_completed, const std::string& library_path)
    : Kernel(command_queue, "kernel_blend", std::move(source), std::move(destination), wait_until_completed,
             library_path),
      overlay_(std::move(overlay)),
      opacity_(opacity),
      mode_(mode),
      interpolation_(interpolation) {
    set_mask(mask);
}

BlendKernel::BlendKernel(const void* command_queue, Texture overlay, const Texture& mask, float opacity, Mode mode,
                         ResampleKernel::Mode interpolation, bool wait_until_completed, const std::string& library_path)
    : BlendKernel(command_queue, nullptr, nullptr, std::move(overlay), mask, opacity, mode, interpolation,
                  wait_until_completed, library_path) {}

BlendKernel::BlendKernel(const void* command_queue, Texture overlay, float opacity, Mode mode,
                         ResampleKernel::Mode interpolation, bool wait_until_completed, const std::string& library_path)
    : BlendKernel(command_queue, std::move(overlay), nullptr, opacity, mode, interpolation, wait_until_completed,
                  library_path) {}

// The empty pointer stands for the overlay here; the next constructor adds the empty mask.
BlendKernel::BlendKernel(const void* command_queue, float opacity, Mode mode, ResampleKernel::Mode interpolation,
                         bool wait_until_completed, const std::string& library_path)
    : BlendKernel(command_queue, nullptr, opacity, mode, interpolation, wait_until_completed, library_path) {}

void BlendKernel::set_mask(const Texture& mask) {
    constexpr float kWhite[] = {1, 1, 1, 1};
    // One white pixel leaves the opacity unreduced. Each call with an empty mask makes a new
    // texture.
    mask_ = mask ? mask : TextureDesc{.width = 1, .height = 1}.make(get_command_queue(), kWhite);
}

void BlendKernel::setup(CommandEncoder& encoder) {
    if (!overlay_) throw std::runtime_error("BlendKernel has no overlay");
    // Constant, since `set_mask` replaces an empty mask by the white pixel.
    constexpr bool kHasMask = true;
    encoder.set_from(2, overlay_, kHasMask, opacity_, mode_, interpolation_, mask_);
}

}  // namespace vorlane
