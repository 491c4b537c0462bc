/*
 * Lays a halo over the source by blurring a highlight mask and a contrast picture with separate
 * radii for red and green. The mask comes from the full source, the contrast picture from a
 * softened, reduced copy. render() fixes the order, since diffuse() works in place on what the
 * earlier passes leave, and the layer pass joins the results with the source. Edge blending acts
 * twice, on the softening and on the radii.
 */
#include "kernels/HalationKernel.h"

#include <cmath>
#include <utility>

#include "core/BlendKernel.h"
#include "core/GaussianBlur.h"
#include "core/Limit.h"
#include "core/MorphKernel.h"

namespace vorlane {
namespace {

// Only red and green are transformed, in step with diffuse(), which gives the other channels a
// radius of 0.
constexpr ChannelsDesc::Transform log_linear(float red_stops, float green_stops, float blue_stops) {
    return {.coef_a = {red_stops, green_stops, blue_stops, 0},
            .coef_b = {1, 1, 1, 0},
            .enabled = {1, 1, 0, 0},
            .mode = ChannelsDesc::Transform::forward};
}

constexpr ChannelsDesc::Transform halation_log_linear_tree_solver = log_linear(6.35f, 4.35f, 4);
constexpr ChannelsDesc::Transform halation_log_linear_tree_amp = log_linear(3.35f, 2.35f, 1);

// The transforms give a highlight so many stops that the ends of a shorter Gaussian would show.
constexpr float kBlurAccuracy = 1e-8f;

// A gain of 0 gives 7, 0.5 gives 5, and 1 or more gives 4. The limit also keeps a large gain from
// producing a negative number, which size_t cannot hold.
size_t widening_for(float background_gain) {
    return static_cast<size_t>(std::floor((1 - math::limit(background_gain, 0.0f, 1.0f)) * 3)) + 4;
}

}  // namespace

HalationKernel::HalationKernel(const void* command_queue, const State& state, Texture source, Texture destination,
                               bool wait_until_completed, const std::string& library_path)
    : ReducingKernel(command_queue, state, std::move(source), std::move(destination), bilinear, wait_until_completed,
                     library_path) {}

// The mask view needs a run even when the opacity is 0.
bool HalationKernel::is_neutral() const {
    return options().opacity.get_normalized_value() == 0 && !options().mask_view.mode;
}

void HalationKernel::get_relations(float& red, float& green) const {
    // Local diffusion follows the height of the reduced picture; the global part below is added
    // unscaled.
    const float scale = get_source() ? static_cast<float>(make_resample_desc().height) / basic_size() : 1;
    const float smoothness = options().edge_blending.get_normalized_value();
    red = options().local_diffusion.get_normalized_value() * (smoothness / 3 + 1) * scale +
          0.7734f * options().global_diffusion.get_normalized_value();
    // Green is a share of red. Local diffusion 2, edge blending 0.6, scale 1 and no global
    // diffusion give red 2 * 1.2 = 2.4, and a hue of 0.5 makes green 1.2.
    green = options().hue.get_normalized_value() * red;
}

void HalationKernel::render(const Texture& source, const Texture& destination) {
    const State::Halation& halation = options();
    const float low = halation.exposure.low.get_normalized_value();
    const float high = halation.exposure.high.get_normalized_value();
    const float power = halation.power.get_normalized_value();
    const float blue = halation.blue_compensation.get_normalized_value();

    const Texture reduced = make_low_res_texture(), mask = make_low_res_texture(), strength = make_low_res_texture();
    reduce_into(reduced);
    soften(reduced, reduced);
    run("kernel_halation_mask", source, mask, low, high);
    // Widens the highlights before diffuse() blurs them, and more so when the high exposure is
    // low.
    helper<DilateKernel>(mask, mask, widening_for(high), 1).process();
    run("kernel_halation_contrast", reduced, strength, low, high);
    diffuse(mask, strength);

    // From here on only the blue compensation looks at the reduced copy.
    if (blue > 0) soften(source, reduced);
    // The reciprocal is 1 with power at its minimum and 0.5 one unit above it, so it falls as
    // power rises.
    run("kernel_halation_layer", source, destination, reduced, strength, mask, halation.mask_view.mode,
        halation.opacity.get_normalized_value(), halation.exposure.threshold.get_normalized_value(), low, high,
        halation.global_diffusion.get_normalized_value(), 1 / (power - halation.power.out_min + 1), blue, power);
}

void HalationKernel::soften(const Texture& picture, const Texture& reduced) const {
    const float smoothness = options().edge_blending.get_normalized_value();
    // With another picture the blend must run even without smoothness, because it is what puts
    // that picture into reduced.
    if (smoothness == 0 && picture == reduced) return;
    const Texture eroded = make_low_res_texture();
    // Erodes whatever reduced holds at the call. When the blue compensation passes the full
    // source, that is still the copy softened earlier.
    if (smoothness != 0) helper<ErodeKernel>(reduced, eroded, 1, 1).process();
    helper<BlendKernel>(picture, reduced, eroded, nullptr, smoothness, BlendKernel::normal, bicubic).process();
}

void HalationKernel::diffuse(const Texture& mask, const Texture& strength) const {
    float red = 0, green = 0;
    get_relations(red, green);
    const float gain = options().power.get_normalized_value() + 1;

    // A copy, because the gain changes it. A power of 0.5 gives a gain of 1.5, which raises red
    // from 6.35 to 9.525 stops.
    ChannelsDesc::Transform solver = halation_log_linear_tree_solver;
    solver.coef_a[0] *= gain;
    solver.coef_a[1] *= gain;
    auto blur = helper<GaussianBlur>(ChannelRadii(red, green, 0, 0), solver, VRLN_ADDRESS_CLAMP, kBlurAccuracy);
    blur.process(strength, strength);

    // The layer reads only red of the mask.
    blur.set_radius({red, 0, 0, 0});
    // Still uses the solver transform, so this has to stay ahead of set_transform() below.
    blur.process(mask, mask);

    // A second pass over strength, on top of the first one's result. Here the gain widens the
    // radii instead of the stops: a red radius of 2 with a gain of 1.5 becomes 3.
    blur.set_transform(halation_log_linear_tree_amp);
    blur.set_radius({red * gain, green * gain, 0, 0});
    blur.process(strength, strength);
}

}  // namespace vorlane
