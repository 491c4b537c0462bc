/*
 * Builds a glow from a reduced copy of the source and blends it with the full source. Edge
 * detection and the emitter both start from that copy; the mask blender joins their results, a
 * blur smooths them, and the last pass writes the destination. All intermediate textures are made
 * anew in render(), so no picture is carried from one frame to the next.
 */
#include "kernels/FilmBloomKernel.h"

#include <utility>

#include "core/FastBlur.h"
#include "kernels/EdgesDetector.h"
#include "kernels/FilmBloomEmitterKernel.h"

namespace vorlane {
namespace {

EdgesDetector::Options edge_options(const State::Bloom::EdgesMask& mask) {
    return {.details_radius = mask.details_radius.get_normalized_value(),
            .edge_radius = mask.edge_radius,
            .edge_width = mask.edge_width,
            .edge_strength = mask.edge_strength};
}

// The inverse radius is a multiple of the diffusion depth, so the two grow together: a depth of 20
// with an edge radius of 0.5 gives 10.
FilmBloomEmitterKernel::Options emitter_options(const State::Bloom& options) {
    const State::Bloom::Emitter& emitter = options.bloom;
    return {.threshold = emitter.thresholds.get_upper(),
            .diffusion_radius = emitter.get_diffusion_depth(),
            .brightness = emitter.brightness_amplify.get_normalized_value(),
            .inverse_radius = emitter.get_diffusion_depth() * emitter.inverse_mask.edge_radius,
            .falloff = options.falloff.get_normalized_value()};
}

}  // namespace

FilmBloomKernel::FilmBloomKernel(const void* command_queue, const State& state, Texture source, Texture destination,
                                 bool wait_until_completed, const std::string& library_path)
    : ReducingKernel(command_queue, state, std::move(source), std::move(destination), box_average, wait_until_completed,
                     library_path) {}

// Zero impact alone is not enough, since the mask view still needs a run.
bool FilmBloomKernel::is_neutral() const {
    return options().impact.get_normalized_value() == 0 && !options().mask_view.mode;
}

void FilmBloomKernel::render(const Texture& source, const Texture& destination) {
    const State::Bloom& bloom = options();
    const Texture reduced = make_resample_texture(), edges = make_resample_texture();
    const Texture glow = make_low_res_texture(), soft_glow = make_low_res_texture();

    // Has to come first, because the edge pass and the emitter both read this copy.
    reduce_into(reduced);
    run("kernel_glowEdgesSource", reduced, edges);
    helper<EdgesDetector>(edge_options(bloom.edges_mask), edges, edges).process();
    helper<FilmBloomEmitterKernel>(emitter_options(bloom), reduced, glow).process();
    // Writes over the reduced copy, which has served its purpose once the emitter has run. From
    // here on that texture holds the glow joined with the edges.
    run("kernel_glowMaskBlender", glow, reduced, edges);
    helper<FastBlur>(reduced, soft_glow, bloom.get_smoothness()).process();
    // Takes the emitter's own glow beside the smoothed one, so glow must stay unchanged until this
    // pass.
    run("kernel_glowBlender", soft_glow, destination, source, glow, bloom.mask_view.mode,
        bloom.lights_mask_level.get_normalized_value(), bloom.impact.get_normalized_value(),
        bloom.saturation.get_normalized_value());
}

}  // namespace vorlane
