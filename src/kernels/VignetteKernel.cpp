/*
 * Turns the vignette settings into shader arguments. `setup` and `is_neutral` both go through
 * `falloff_of`, so the test for neutrality rests on the same values that would be drawn.
 */
#include "kernels/VignetteKernel.h"

namespace vorlane {
namespace {

constexpr float kExaggeratedExposure = -3;
constexpr float kDraggedEnd = 0.5f;

/// Distances from the centre, and the stops by which what lies beyond them changes.
struct Falloff {
    float start;
    float end;
    float exposure;
    float opacity;
};

Falloff falloff_of(const State::Vignette& vignette) {
    // A drag wins over the mask view. Both replace exposure and opacity, so the vignette shows
    // even when the user's exposure is 0.
    if (vignette.position.in_progress) return {0, kDraggedEnd, kExaggeratedExposure, 1};
    const float start = vignette.gradient.get_start(), end = vignette.gradient.get_end();
    if (vignette.mask_view.mode) return {start, end, kExaggeratedExposure, 1};
    return {start, end, vignette.exposure.get_value(), vignette.opacity.get_normalized_value()};
}

}  // namespace

void VignetteKernel::setup(CommandEncoder& encoder) {
    const State::Vignette& vignette = state().vignette_options;
    // Maps -1..1 to 0..1: -1 gives 0, and 0 gives the middle, 0.5.
    const math::float2 centre{(vignette.position.coord.x + 1) * 0.5f, (vignette.position.coord.y + 1) * 0.5f};
    // The other way round, 0..1 to -1..1: 0.5 gives 0 and 0.75 gives 0.5.
    const float ratio = (vignette.ratio.get_normalized_value() - 0.5f) * 2;
    const Falloff falloff = falloff_of(vignette);
    encoder.set_from(2, centre, falloff.start, falloff.end, falloff.exposure, ratio, falloff.opacity);
}

bool VignetteKernel::is_neutral() const {
    const Falloff falloff = falloff_of(state().vignette_options);
    return falloff.exposure == 0 || falloff.opacity == 0;
}

}  // namespace vorlane
