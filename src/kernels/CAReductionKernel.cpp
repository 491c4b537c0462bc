/*
 * Builds a mask of fine edges and a blur of the highlights from a reduced copy of the source,
 * averages saturation in that copy, and combines mask and copy with the full-size source. The
 * intermediate steps stay in the reduced textures, and the last pass writes the destination.
 */
#include "kernels/CAReductionKernel.h"

#include <cmath>
#include <utility>

#include "core/GaussianBlur.h"
#include "kernels/EdgesDetector.h"
#include "kernels/SaturationAverage.h"

namespace vorlane {
namespace {

/// So steep that a blur spreads the highlights and little else.
constexpr ChannelsDesc::Transform ca_reduction_log_linear{.coef_a = {12.75f, 12.75f, 12.75f, 0},
                                                          .coef_b = {1, 1, 1, 0},
                                                          .enabled = {1, 1, 1, 0},
                                                          .mode = ChannelsDesc::Transform::forward};

// A details_radius of 1 makes the detector blur by (1 - 1) * 15 + 1 = 1 before it looks for edges.
constexpr EdgesDetector::Options kFineEdges{.details_radius = 1, .edge_radius = 2, .edge_width = 3, .edge_strength = 4};

}  // namespace

CAReductionKernel::CAReductionKernel(const void* command_queue, const State& state, Texture source, Texture destination,
                                     bool wait_until_completed, const std::string& library_path)
    : ReducingKernel(command_queue, state, std::move(source), std::move(destination), bilinear, wait_until_completed,
                     library_path) {}

void CAReductionKernel::render(const Texture& source, const Texture& destination) {
    const float amount = state().input.ca_reduction.amount.get_normalized_value();
    const float details = state().input.ca_reduction.details.get_bounded_value();
    // A setting of 5 gives ceil(2.5) + 1 = 4, and 0 still gives 1.
    const auto window = static_cast<size_t>(std::ceil(details * 0.5f)) + 1;
    const Texture reduced = make_resample_texture(), mask = make_resample_texture(),
                  highlights = make_resample_texture();

    reduce_into(reduced);
    helper<GaussianBlur>(reduced, highlights, details, ca_reduction_log_linear, VRLN_ADDRESS_CLAMP,
                         GaussianBlurOptions::kDefaultAccuracy)
        .process();
    helper<EdgesDetector>(kFineEdges, reduced, mask).process();
    // The mask is both input and output, so the edges found above are adjusted in place.
    run("kernel_ca_reduction_overlay", reduced, mask, mask, highlights, amount, details * 0.25f);
    helper<DilateKernel>(mask, mask, 1, 1).process();
    // Overwrites the reduced picture, so the blur, the edges and the overlay, which read it
    // unaveraged, have to come first.
    helper<SaturationAverage>(reduced, reduced, window, 1).process();
    run("kernel_ca_reduction", source, destination, mask, reduced);
}

}  // namespace vorlane
