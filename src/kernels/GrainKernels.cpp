/*
 * Softens the frame into the destination and then adds fresh grain to it there. The base class's
 * process() fixes this order and leaves the second step to its subclasses: one generates a grain
 * texture at the canvas's scale and resamples it onto the frame, the other computes grain in a
 * single pass at the frame's own resolution. Both count on the destination holding the softened
 * frame. The canvas size, bounded once at construction, drives the softening radius and the size
 * of the grain texture.
 */
#include "kernels/GrainKernels.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/FastBlur.h"
#include "core/GaussianBlur.h"
#include "core/Limit.h"
#include "kernels/RandomSource.h"

namespace vorlane {
namespace {

// A thin frame would ask for a grain texture of millions of texels in length. It gets coarser grain instead.
constexpr float kLongestGrainSide = 16384;

// Holds the default sides that CanvasSize gives itself.
constexpr State::Grain::CanvasSize kUsualCanvas;

// A stored state can hold any canvas. Held to the usual canvas's longer side on each side, a canvas costs no more grain
// texels than the usual one does on a frame of some shape.
constexpr float kLongestCanvasSide = std::max(kUsualCanvas.width, kUsualCanvas.height);

// The sliders' extremes soften an 8K frame by a radius of about 250 pixels.
constexpr float kLargestResolutionRadius = 256;

/// How many times a rectangle is as large as another, along the axis where it is most so.
float larger_ratio(float width, float height, float other_width, float other_height) {
    // A rectangle of 3000 by 1500 against one of 1000 by 1000 gives the larger of 3 and 1.5, which
    // is 3. The other rectangle's sides must not be 0.
    return std::max(width / other_width, height / other_height);
}

/// Finite and positive; a side that is not a number is the usual canvas's.
State::Grain::CanvasSize bounded(const State::Grain::CanvasSize& canvas) {
    const auto side = [](float value, float usual) {
        // The test for NaN comes first because NaN compares false with both bounds. A zero or
        // negative side becomes 1, which keeps the scale factor above 0 where
        // get_resolution_radius() divides by it.
        return std::isnan(value) ? usual : math::limit(value, 1.0f, kLongestCanvasSide);
    };
    return {side(canvas.width, kUsualCanvas.width), side(canvas.height, kUsualCanvas.height)};
}

}  // namespace

// canvas_size_ is computed from grain_, so grain_ must stay declared before it.
GrainKernel::GrainKernel(const void* command_queue, const std::string& name, const State& state, Texture source,
                         Texture destination, bool wait_until_completed, const std::string& library_path)
    : Kernel(command_queue, name, std::move(source), std::move(destination), wait_until_completed, library_path),
      grain_(state.grain_options),
      canvas_size_(bounded(grain_.canvas_size)) {}

void GrainKernel::process() {
    if (!get_source() || !get_destination()) return;
    soften();
    add_grain();
}

// The two integers keep their defaults. The limit on scale applies to the generator's size only: a
// scale of 2 gives 1.4 here, while both add_grain() methods pass the slider's own value to their
// kernels.
FilmGrainGenerator::Options GrainKernel::get_options() const {
    return {.cluster_size = grain_.cluster_size,
            .size = math::limit(grain_.scale.get_value(), 0.5f, 1.4f),
            .color = grain_.is_colored ? grain_.color.get_value() : 1.0f,
            .rotation = grain_.rotation};
}

float GrainKernel::get_grain_scale_factor() const {
    const Texture& frame = get_destination();
    const auto width = static_cast<float>(frame->get_width()), height = static_cast<float>(frame->get_height());
    // The larger ratio lets a texture in the destination's aspect cover the canvas on both axes. A
    // canvas of 400 by 300 on a frame of 200 by 100 gives 3, so 600 by 300 texels.
    return larger_ratio(canvas_size_.width, canvas_size_.height, width, height);
}

float GrainKernel::get_resolution_radius() const {
    const float on_canvas = grain_.resolution_factor.get_normalized_value() * grain_.scale.get_value();
    // Dividing by the scale factor turns canvas texels into pixels, so a larger frame gets a
    // larger radius. A resolution factor of 0.5, a scale of 1, a scale factor of 2 and an amount
    // of 1 give 0.5 / 2 * 1.87, about 0.47 pixels.
    const float radius = on_canvas / get_grain_scale_factor() * 1.87f * grain_.amount.get_effective_value();
    return math::limit(radius, 0.0f, kLargestResolutionRadius);
}

// Not skipped at a radius of 0, because this pass is also what brings the picture from the source
// into the destination, where add_grain() works on it.
void GrainKernel::soften() const {
    const float radius = get_resolution_radius();
    if (grain_.resolution_type == State::Grain::negative) {
        OpticalResolution(get_command_queue(), get_source(), get_destination(), radius, {}, VRLN_ADDRESS_CLAMP,
                          get_wait_completed(), get_library_path())
            .process();
    } else {
        FastBlur(get_command_queue(), get_source(), get_destination(), radius, get_wait_completed(), get_library_path())
            .process();
    }
}

FilmGrainKernel::FilmGrainKernel(const void* command_queue, const State& state, Texture source, Texture destination,
                                 bool wait_until_completed, const std::string& library_path)
    : GrainKernel(command_queue, "kernel_film_grain_resampler", state, std::move(source), std::move(destination),
                  wait_until_completed, library_path) {}

TextureDesc FilmGrainKernel::make_grain_desc() const {
    if (!get_source() || !get_destination()) return {};
    TextureDesc desc = get_destination()->get_desc();
    // Takes the cap when the canvas asks for more. A frame of 8000 by 1000 with a factor of 3
    // would need 24000 texels across; the cap lowers the factor to 2.048, for about 16384 by 2048.
    const float factor = std::min(kLongestGrainSide / std::max(desc.width, desc.height), get_grain_scale_factor());
    desc.width = static_cast<size_t>(std::max(1.0f, desc.width * factor));
    // The short side of a very thin frame could otherwise be cut to 0: 2 pixels at a factor of 0.4
    // come to 0.8.
    desc.height = static_cast<size_t>(std::max(1.0f, desc.height * factor));
    desc.pixel_format = config::low_res_pixel_format;
    desc.mem_flags = MemoryDesc::private_memory;
    return desc;
}

Texture FilmGrainKernel::make_grain_texture() const {
    const TextureDesc desc = make_grain_desc();
    // A width of 0 marks the empty description, as a real one is at least 1 wide.
    return desc.width == 0 ? nullptr : desc.make(get_command_queue());
}

void FilmGrainKernel::add_grain() {
    // process() has already returned if a texture is missing, so the canvas is not empty here.
    const Texture canvas = make_grain_texture();
    FilmGrainGenerator(get_command_queue(), get_options(), get_source(), canvas, get_wait_completed(),
                       get_library_path())
        .process();

    const Texture& frame = get_destination();
    execute(CommandEncoder::Size::From(frame), frame, frame, canvas, grain().scale.get_value(),
            grain().amount.get_effective_value(), grain().shadows.get_effective_value(),
            grain().midtones.get_effective_value(), grain().highlights.get_effective_value());
}

ScanGrainKernel::ScanGrainKernel(const void* command_queue, const State& state, Texture source, Texture destination,
                                 bool wait_until_completed, const std::string& library_path)
    : GrainKernel(command_queue, "kernel_scan_grain", state, std::move(source), std::move(destination),
                  wait_until_completed, library_path) {}

void ScanGrainKernel::add_grain() {
    // Shared by all instances, but a separate sequence from the generator's.
    static RandomSource seeds;
    const Texture& frame = get_destination();
    // Ties the grain's size to the picture rather than to its pixels. A frame of 3840 by 2160
    // gives 2, so a scale of 1 reaches the kernel as 4, against 2 at 1920 by 1080.
    const float enlargement = larger_ratio(frame->get_width(), frame->get_height(), 1920, 1080);
    // Used for clusters, colour and rotation; the size comes from the slider and the enlargement
    // instead.
    const FilmGrainGenerator::Options options = get_options();
    execute(CommandEncoder::Size::From(frame), frame, frame, 2 * grain().scale.get_value() * enlargement,
            grain().amount.get_effective_value() * 0.5f, grain().shadows.get_effective_value(),
            grain().midtones.get_effective_value(), grain().highlights.get_effective_value(), options.cluster_size,
            options.second_integer, options.color, options.rotation, seeds.draw());
}

}  // namespace vorlane
