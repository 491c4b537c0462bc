/*
 * Builds the blur controls and, while the gang switch is on, keeps the three channel radii equal.
 * The constructor keeps handles to the sliders and the switch, and changed_param reads them after
 * a user edit.
 */
#include "ofx/plugin/interactions/BlurContext.h"

namespace vorlane::ofx {

BlurContext::BlurContext(const PageSetup& setup) : ControlPage(setup) {
    add_group("blurGroup", "Blur", "Blur", {.open = true});
    radii_ = {
        add_slider("blurRRadius", "Red Radius", "Apply Blur Red Channel", STATE_FIELD(blur.red_radius)),
        add_slider("blurGRadius", "Green Radius", "Apply Blur Green Channel", STATE_FIELD(blur.green_radius)),
        add_slider("blurBRadius", "Blue Radius", "Apply Blur Blue Channel", STATE_FIELD(blur.blue_radius)),
    };
    gang_ = add_switch("blurGang", "Gang", STATE_FIELD(blur.gang));
    add_switch("blurEnabled", "Enabled", STATE_FIELD(blur.enabled), {.starts_on = is_led_only_by(kFeatures)});
    add_switch("blurLegacy", "Legacy", STATE_FIELD(blur.legacy));
}

State BlurContext::changed_param(State state, const OFX::InstanceChangedArgs& args, const std::string& name) {
    if (args.reason != OFX::ChangeReason::user_edit || !gang_.value()) return state;

    const auto& [red, green, blue] = radii_;
    if (!red || !green || !blue) return state;

    const double radius = red.value_at(args.time);
    // Testing green and blue against red finds any difference: with 2, 2 and 5 the blue test is
    // true and move_together receives the name of the edited slider. When all three agree, nothing
    // is written.
    if (green.value_at(args.time) != radius || blue.value_at(args.time) != radius) {
        move_together(radii_, name, args.time);
    }
    return state;
}

}  // namespace vorlane::ofx
