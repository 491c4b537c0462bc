/*
 * Adds one slider for the opacity of the whole look, and sets that opacity to its maximum before
 * the base class reads the slider over it.
 */
#include "ofx/plugin/interactions/OutputContext.h"

namespace vorlane::ofx {

OutputContext::OutputContext(const PageSetup& setup) : ControlPage(setup) {
    add_group("outputGroup", "Output", "Output Group", {.open = false});
    add_slider("outputImpact", "Total Impact", "Apply global film impact correction", STATE_FIELD(output.opacity));
}

State OutputContext::update_state(State state, const OFX::RenderArguments& args) {
    // What an effect without the slider gets.
    state.output.opacity.value = state.output.opacity.max;
    return ControlPage::update_state(std::move(state), args);
}

}  // namespace vorlane::ofx
