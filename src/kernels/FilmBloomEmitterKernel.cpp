/*
 * Turns a picture of highlights into a soft glow through a chain of passes on one destination. The
 * threshold pass fills the destination from the source, and the inverse mask then reads it to make
 * a blurred picture of the surroundings. Blur, brightness and blend passes finish the destination
 * in place, the last with those surroundings.
 */
#include "kernels/FilmBloomEmitterKernel.h"

#include <utility>

#include "core/FastBlur.h"

namespace vorlane {

FilmBloomInverseMask::FilmBloomInverseMask(const void* command_queue, float radius, Texture source, Texture destination,
                                           bool wait_until_completed, const std::string& library_path)
    : Kernel(command_queue, "kernel_glowReveresedEdges", std::move(source), std::move(destination),
             wait_until_completed, library_path),
      radius_(radius) {}

void FilmBloomInverseMask::process() {
    if (!get_source() || !get_destination()) return;
    Kernel::process();
    // Blurs the first pass's output in place. The radius is read at each run, so set_radius()
    // counts from the next one.
    helper<FastBlur>(get_destination(), get_destination(), radius_).process();
}

void FilmBloomInverseMask::setup(CommandEncoder& encoder) {
    const bool reversed = true;
    encoder.set(reversed, 2);
}

// The inverse mask gets no textures here, because process() hands them over at every run.
FilmBloomEmitterKernel::FilmBloomEmitterKernel(const void* command_queue, Options options, Texture source,
                                               Texture destination, bool wait_until_completed,
                                               const std::string& library_path)
    : Kernel(command_queue, "kernel_glowUpperThreshold", std::move(source), std::move(destination),
             wait_until_completed, library_path),
      options_(options),
      inverse_mask_(helper<FilmBloomInverseMask>(options.inverse_radius, nullptr, nullptr)) {}

void FilmBloomEmitterKernel::process() {
    if (!get_source() || !get_destination()) return;
    const Texture& glow = get_destination();
    // A separate texture, because the destination must keep the glow while the mask is made from
    // it.
    const Texture surroundings = get_source()->get_desc().make(get_command_queue());
    const auto extent = CommandEncoder::Size::From(glow);

    Kernel::process();
    // Has to come before the blur below, so that the surroundings are taken from the highlights
    // before they spread.
    inverse_mask_.process(glow, surroundings);
    helper<FastBlur>(glow, glow, options_.diffusion_radius).process();
    // A brightness of 0.4 reaches the kernel as 1.
    helper<Function>("kernel_glowBrightness").execute(extent, glow, glow, options_.brightness * 2.5f);
    helper<Function>("kernel_glowBlendInverseMask").execute(extent, glow, glow, surroundings);
}

void FilmBloomEmitterKernel::setup(CommandEncoder& encoder) {
    encoder.set_from(2, options_.threshold, options_.falloff);
}

}  // namespace vorlane
