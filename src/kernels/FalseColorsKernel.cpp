/*
 * Draws a false-colour view in three steps on one frame: the overlay with the source, the colour
 * zones, and the scale on top. The later steps read and write the destination in place, so their
 * order matters. The overlay images depend on the destination's resolution, so set_destination has
 * to run before process.
 */
#include "kernels/FalseColorsKernel.h"

#include <utility>

#include "overlay/FalseColorImages.h"
#include "state/Defaults.h"

namespace vorlane {

FalseColorsKernel::FalseColorsKernel(const void* command_queue, Texture source, const Texture& destination,
                                     bool wait_until_completed, const std::string& library_path)
    : OverlayKernel(command_queue, std::move(source), nullptr, nullptr, {.second_flag = true}, ResampleKernel::bicubic,
                    wait_until_completed, library_path),
      zones_(command_queue, "kernel_falseColor", wait_until_completed, library_path),
      scale_(command_queue, {.second_flag = Defaults::get_overlay_type() == Defaults::OverlayType::bottom_up},
             ResampleKernel::bicubic, wait_until_completed, library_path) {
    // The base class was given no destination, so it is set here, where the images that fit it are
    // fetched too.
    if (destination) FalseColorsKernel::set_destination(destination);
}

void FalseColorsKernel::set_destination(const Texture& destination) {
    using namespace overlay;
    OverlayKernel::set_destination(destination);
    const Resolution resolution = resolution_from(destination);
    set_overlay(ImageCache<false_color_gradient_image, 3>::Instance().get(get_command_queue(), resolution));
    scale_.set_overlay(ImageCache<false_color_scale_image, 2>::Instance().get(get_command_queue(), resolution));
}

void FalseColorsKernel::process() {
    // Read once in the process, at the first call, so a later change of the map has no effect
    // here.
    static const std::vector<float> colors = Defaults::get_color_map();
    constexpr int kZones = Defaults::false_color_map.size();
    const Memory palette = MemoryHolder::Make(get_command_queue(), colors.data(), colors.size() * sizeof(float));
    const Texture& frame = get_destination();

    // Has to run first: it returns the edge value that the zones shader takes.
    const auto edge = static_cast<int>(lay_over(get_source()));
    zones_.execute(CommandEncoder::Size::From(frame), frame, frame, palette, kZones, get_source(), edge);
    scale_.process(frame, frame);
}

}  // namespace vorlane
