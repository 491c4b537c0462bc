/*
 * Offers one switch for the false colour zones and answers every parameter change by running
 * update_state with the time of that change, so the returned state already reflects the controls.
 */
#include "ofx/plugin/interactions/FalseColorContext.h"

namespace vorlane::ofx {

FalseColorContext::FalseColorContext(const PageSetup& setup) : ControlPage(setup) {
    add_group("falseColorGroup", "False Color", "False Color Group", {.open = is_led_only_by(kFeatures)});
    add_switch("falseColorEnabled", {"IRE, 16 zones", "Check False Colors", "Check False Colors"},
               STATE_FIELD(output.false_colors.enabled));
}

State FalseColorContext::changed_param(State state, const OFX::InstanceChangedArgs& args, const std::string&) {
    return update_state(std::move(state), {.time = args.time});
}

}  // namespace vorlane::ofx
