/*
 * Declares the film grain controls and binds the sliders and switches straight to fields of
 * grain_options. The two menus instead use callbacks that cast the chosen position to an
 * enumerator, so the name tables must stay in step with the enumerator values. Beyond those
 * callbacks the page adds no handling of its own.
 */
#include "ofx/plugin/interactions/GrainContext.h"

namespace vorlane::ofx {
namespace {

// In the order of their enumerators.
constexpr const char* kFilmTypes[] = {"Negative", "Positive"};
constexpr const char* kGenerators[] = {"Analogue", "Digital (experimental)"};

void apply_film_type(State& state, int position) {
    // Position 0, shown as Negative, becomes the enumerator with value 0, and Positive the one
    // with value 1. Reordering the names alone would change what existing choices mean.
    state.grain_options.resolution_type = static_cast<State::Grain::ResolutionType>(position);
}

void apply_generator(State& state, int position) {
    // The same rule holds here: the second name is stored as the enumerator with value 1.
    state.grain_options.type = static_cast<State::Grain::Type>(position);
}

}  // namespace

GrainContext::GrainContext(const PageSetup& setup) : ControlPage(setup) {
    add_group("grainGroup", {"Film Grain", "Film Grain Emulation", "Film Grain Emulation"}, "Film Grain");
    add_slider("grainSizeScale", "Size", "Apply Grain Size", STATE_FIELD(grain_options.scale), {.increment = 0.01});
    add_slider("grainAmount", "Amount", "Apply Total Grain Amount", STATE_FIELD(grain_options.amount));
    add_slider("grainResolutionFactor", "Film Resolution", "Apply Total Film Resolution",
               STATE_FIELD(grain_options.resolution_factor), {.increment = 0.5});
    add_slider("grainShadows", "Shadows", "Apply Grain Shadows Amount", STATE_FIELD(grain_options.shadows));
    add_slider("grainMidtones", "Midtones", "Apply Grain Midtones Amount", STATE_FIELD(grain_options.midtones));
    add_slider("grainHighlights", "Highlights", "Apply Grain Highlights Amount", STATE_FIELD(grain_options.highlights));
    add_slider("grainColorAmount", "Chroma", "Apply Grain Chroma Amount", STATE_FIELD(grain_options.color));
    // The starting position is the default state's enumerator cast back to a number, the reverse
    // of apply_film_type, so the menu and the state begin with the same film type.
    add_choice("grainResolutionType", "Film Type", "Film Type",
               {.names = kFilmTypes,
                .apply = apply_film_type,
                .default_position = static_cast<int>(default_state().grain_options.resolution_type)});
    add_choice("grainTypeGenerator", "Mode", "Generator Mode", {.names = kGenerators, .apply = apply_generator});
    // This slider and the switch after it are hidden, yet they are declared and bound to their
    // state fields like the visible controls.
    add_slider("grainClusterSize", "Uniformity", "Apply Grain Uniformity Amount",
               STATE_FIELD(grain_options.cluster_size), {.range = Range{0.4, 3}, .increment = 0.001, .hidden = true});
    add_switch("grainIsClustered", "Clustered", STATE_FIELD(grain_options.is_clustered),
               {.animates = true, .hidden = true});
    add_switch("grainEnabled", "Enable", STATE_FIELD(grain_options.enabled),
               {.starts_on = is_led_by(kFeatures), .off_when_missing = true});
}

}  // namespace vorlane::ofx
