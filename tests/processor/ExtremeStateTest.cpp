#include <limits>

#include "processor/Film.h"
#include "support/Gpu.h"
#include "support/Quickly.h"

// A state need not come from the pages, which bound what a host hands them: a stored state or a caller can hold any
// number. Where the kernels turn one into a size, a count, a radius or a loop bound, the frame still returns soon.
namespace vorlane::test {
namespace {

constexpr float kExtremes[] = {std::numeric_limits<float>::quiet_NaN(),
                               std::numeric_limits<float>::infinity(),
                               -std::numeric_limits<float>::infinity(),
                               1e30f,
                               -1e30f,
                               3e9f,
                               -3e9f};

/// Every stage of the base and post chains switched on, with a canvas for the grain that keeps the frames quick.
State every_stage() {
    State state;
    state.grain_options.canvas_size = {96, 54};
    state.input.ca_reduction.enabled = true;
    state.grain_options.enabled = true;
    state.halation_options.enabled = true;
    state.bloom_options.enabled = true;
    state.vignette_options.enabled = true;
    state.gate_weave.include = state.gate_weave.enabled = true;
    state.expand.enabled = true;
    return state;
}

struct Number {
    const char* name;
    float& (*field)(State&);
};

#define NUMBER(path)                                              \
    Number {                                                      \
#path, [](State & state) -> float& { return state.path; } \
    }

// The numbers that the kernels turn into sizes, counts, radii or loop bounds, and those that they scale.
const Number kNumbers[] = {
    NUMBER(input.ca_reduction.details.value),
    NUMBER(grain_options.amount.value),
    NUMBER(grain_options.scale.value),
    NUMBER(grain_options.resolution_factor.value),
    NUMBER(grain_options.cluster_size),
    NUMBER(grain_options.canvas_size.width),
    NUMBER(grain_options.canvas_size.height),
    NUMBER(halation_options.basic_size),
    NUMBER(halation_options.exposure.high.value),
    NUMBER(halation_options.edge_blending.value),
    NUMBER(halation_options.local_diffusion.value),
    NUMBER(halation_options.global_diffusion.value),
    NUMBER(halation_options.hue.value),
    NUMBER(halation_options.power.value),
    NUMBER(bloom_options.basic_size),
    NUMBER(bloom_options.edges_mask.details_radius.value),
    NUMBER(bloom_options.edges_mask.edge_radius),
    NUMBER(bloom_options.edges_mask.edge_width),
    NUMBER(bloom_options.bloom.diffusion_amount.value),
    NUMBER(bloom_options.bloom.inverse_mask.edge_radius),
    NUMBER(vignette_options.gradient.size.value),
    NUMBER(vignette_options.gradient.feather.value),
    NUMBER(vignette_options.ratio.value),
    NUMBER(vignette_options.position.coord.x),
    NUMBER(gate_weave.scale),
    NUMBER(gate_weave.translate_x),
    NUMBER(gate_weave.angle),
};

TEST(ExtremeState, KeepsEveryFrameQuick) {
    const Picture picture = noise(48, 27);
    run(processor::Film(queue(), every_stage()), picture);  // builds the kernels before any frame is timed

    for (const auto& [name, field] : kNumbers) {
        for (const float number : kExtremes) {
            SCOPED_TRACE(testing::Message() << name << " at " << number);
            State state = every_stage();
            field(state) = number;

            EXPECT_NO_THROW(quickly([&] { return run(processor::Film(queue(), state), picture); }));
        }
    }
}

}  // namespace
}  // namespace vorlane::test
