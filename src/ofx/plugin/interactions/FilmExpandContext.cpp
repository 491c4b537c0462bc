/*
 * Declares the controls for the black point, the white point and the colour mode. The points are
 * bound straight to state fields, while the mode passes through apply_mode, which turns a menu
 * position into an enumerator.
 */
#include "ofx/plugin/interactions/FilmExpandContext.h"

#include "state/Settings.h"

namespace vorlane::ofx {
namespace {

namespace modes = Settings::Main::Expand::colorMode;

void apply_mode(State& state, int position) {
    // Replaces the whole value, so the impact returns to 1 on each call. The mode list must keep
    // the order of the names in the menu.
    state.expand.value = {.mode = static_cast<int>(modes::list[position]), .impact = 1};
}

}  // namespace

FilmExpandContext::FilmExpandContext(const PageSetup& setup) : ControlPage(setup) {
    add_group("blurGroup", "Expand", "Expand", {.open = true});
    add_slider("blackPoint", "Black Point", "Apply black point correction", STATE_FIELD(expand.blacks));
    add_slider("whitePoint", "White Point", "Apply white point correction", STATE_FIELD(expand.whites));
    add_choice("colorMode", "Color Mode", "Choose Expanding Color Mode",
               {.names = modes::names, .apply = apply_mode, .first_when_missing = true});
    add_switch("expandEnabled", "Enabled", STATE_FIELD(expand.enabled), {.starts_on = is_led_by(kFeatures)});
}

}  // namespace vorlane::ofx
