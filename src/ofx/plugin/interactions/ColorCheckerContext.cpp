/*
 * Declares the chart group with its type menu and enable switch; the chosen position is stored
 * unchanged as the chart type, so the order of the names decides what a stored number means.
 */
#include "ofx/plugin/interactions/ColorCheckerContext.h"

#include "state/Settings.h"

namespace vorlane::ofx {

ColorCheckerContext::ColorCheckerContext(const PageSetup& setup) : ControlPage(setup) {
    add_group("cc_Group", "Color Checker Generator", "Color Checker Group", {.open = true});
    add_choice("cc_Selector", "CC Type", "CC Type",
               {.names = Settings::Main::ColorChecker::names,
                .apply = [](State& state, int position) { state.color_checker.type = position; },
                .first_when_missing = true});
    add_switch("cc_Enabled", "Enabled", STATE_FIELD(color_checker.enabled));
}

}  // namespace vorlane::ofx
