/*
 * Blurs the source, takes the gradient of the result as an edge mask, softens the mask and brings
 * it to the destination. The first blur decides how fine a detail still counts as an edge, and its
 * result goes to a float texture, apart from the source. When the destination already has the
 * mask's format and size, the mask is drawn straight into it.
 */
#include "kernels/EdgesDetector.h"

#include <utility>

#include "core/FastBlur.h"
#include "core/ResampleKernel.h"

namespace vorlane {

EdgesDetector::EdgesDetector(const void* command_queue, const Options& options, Texture source, Texture destination,
                             bool wait_until_completed, const std::string& library_path)
    : Kernel(command_queue, "kernel_derivative_edges", std::move(source), std::move(destination), wait_until_completed,
             library_path),
      options_(options) {}

void EdgesDetector::process() {
    const Texture &source = get_source(), &destination = get_destination();
    // Leaves quietly, as the constructor lets both textures be absent.
    if (!source || !destination) return;

    const Texture smooth = make_resampled_texture();
    // A details_radius of 0.5 gives a blur of 8.5.
    helper<FastBlur>(source, smooth, get_blur_details_radius()).process();

    // A destination that is like the mask needs no copy of it.
    const bool is_like_mask = destination->get_pixel_format() == config::low_res_pixel_format &&
                              CommandEncoder::Size::From(destination) == CommandEncoder::Size::From(source);
    const Texture mask = is_like_mask ? destination : source->get_desc().low_res().make(get_command_queue());
    execute(CommandEncoder::Size::From(mask), smooth, mask, options_.edge_width, options_.edge_strength);
    helper<FastBlur>(mask, mask, options_.edge_radius).process();
    // The mask keeps the source's size until here, so a smaller destination is filled after the
    // softening.
    if (!is_like_mask) helper<ResampleKernel>(mask, destination, ResampleKernel::bilinear).process();
}

Texture EdgesDetector::make_resampled_texture() const {
    const Texture& source = get_source();
    return source ? make_texture(source->get_width(), source->get_height(), 1) : nullptr;
}

}  // namespace vorlane
