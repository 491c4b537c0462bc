#include "overlay/OverlayKernel.h"

#include <algorithm>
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
    Kernel::set_destination(destination);
    fit_overlay();
}

void OverlayKernel::process() {
    pass_through();
    if (!fitted_.texture) return;

    // The legend and the scale fill a strip at the left edge; the pass stops where the picture turns transparent.
    execute([this](CommandEncoder& encoder) {
        encoder.set_from(0, get_destination(), get_destination());
        setup(encoder);
        auto extent = CommandEncoder::Size::From(get_destination());
        const size_t right_edge = static_cast<size_t>(fitted_.offset.x()) + fitted_.visible_width;
        if (!options_.first_flag) extent.width = std::min(extent.width, right_edge);
        return extent;
    });
}

void OverlayKernel::setup(CommandEncoder& encoder) {
    if (!fitted_.texture) return;
    encoder.set_from(2, fitted_.texture, options_.factor, options_.first_flag, options_.second_flag, fitted_.offset);
}

void OverlayKernel::fit_overlay() {
    fitted_ = {};
    if (overlay_ && get_destination()) fitted_ = overlay::fit(*this, overlay_, get_destination(), mode_);
}

}  // namespace vorlane
