/*
 * Draws a fitted picture over a frame. Setting the picture or the destination refits at once, and
 * the drawing methods work from that stored result. A full pass first runs the base's
 * pass-through, then draws on the destination, which serves as both input and output.
 */
#include "overlay/OverlayKernel.h"

#include <utility>

namespace vorlane {

OverlayKernel::OverlayKernel(const void* command_queue, Texture source, Texture destination, Texture overlay,
                             Options options, ResampleKernel::Mode mode, bool wait_until_completed,
                             const std::string& library_path)
    : Kernel(command_queue, "kernel_overlay_image", std::move(source), std::move(destination), wait_until_completed,
             library_path),
      overlay_(std::move(overlay)),
      mode_(mode),
      options_(options) {
    // Runs in the body because fitting reads the picture and the mode, which must be initialised
    // by then.
    fit_overlay();
}

OverlayKernel::OverlayKernel(const void* command_queue, Texture overlay, Options options, ResampleKernel::Mode mode,
                             bool wait_until_completed, const std::string& library_path)
    : OverlayKernel(command_queue, nullptr, nullptr, std::move(overlay), options, mode, wait_until_completed,
                    library_path) {}

OverlayKernel::OverlayKernel(const void* command_queue, Options options, ResampleKernel::Mode mode,
                             bool wait_until_completed, const std::string& library_path)
    : OverlayKernel(command_queue, nullptr, options, mode, wait_until_completed, library_path) {}

void OverlayKernel::set_overlay(const Texture& overlay) {
    overlay_ = overlay;
    fit_overlay();
}

void OverlayKernel::set_destination(const Texture& destination) {
    // The base must hold the new destination first, since fitting takes the frame's size from it.
    Kernel::set_destination(destination);
    fit_overlay();
}

void OverlayKernel::process() {
    pass_through();
    lay_over(get_destination());
}

size_t OverlayKernel::lay_over(const Texture& frame) {
    if (!fitted_.texture) return 0;
    // Columns from here on are not written, so they must already hold the frame. With offset 460
    // and a strip of 300 the edge is 760.
    const size_t right_edge = static_cast<size_t>(visible_offset().x()) + fitted_.texture->get_width();
    execute([&](CommandEncoder& encoder) {
        encoder.set_from(0, frame, get_destination());
        setup(encoder);
        return CommandEncoder::Size{right_edge, get_destination()->get_height(), 1};
    });
    return right_edge;
}

void OverlayKernel::setup(CommandEncoder& encoder) {
    // Checked here too, because the offset below may dereference the strip.
    if (!fitted_.texture) return;
    encoder.set_from(2, fitted_.texture, options_.factor, options_.first_flag, options_.second_flag, visible_offset());
}

math::float2 OverlayKernel::visible_offset() const {
    // In a mirror the transparent columns come first.
    const size_t skipped = options_.first_flag ? fitted_.width - fitted_.texture->get_width() : 0;
    return {fitted_.offset.x() + static_cast<float>(skipped), fitted_.offset.y()};
}

void OverlayKernel::fit_overlay() {
    // Cleared first, so that no strip for an earlier picture or destination survives when either
    // is now empty.
    fitted_ = {};
    if (overlay_ && get_destination()) fitted_ = overlay::fit(*this, overlay_, get_destination(), mode_);
}

}  // namespace vorlane
