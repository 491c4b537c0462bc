/*
 * Declares the gate weave controls and keeps a hidden translation slider working beside the
 * separate X and Y sliders. The shared page update handles the bound fields; update_state adds
 * only the copy of the hidden value to the Y direction, which has to come first.
 */
#include "ofx/plugin/interactions/GateWeaveContext.h"

namespace vorlane::ofx {

GateWeaveContext::GateWeaveContext(const PageSetup& setup) : ControlPage(setup) {
    add_group("gateWeave", "Gate Weave", "Gate Weave");
    add_period("gateWeavePeriod", "Gate Weave Duration In Frames", STATE_FIELD(gate_weave.period));
    // Shares its state field with Translation X, which is declared after it. A slider is bound to
    // one field only, so the Y direction needs the copy in update_state.
    translation_ = add_slider("gateWeaveOffset", "Translation", "Translation Gate Weave Impact",
                              STATE_FIELD(gate_weave.translate_curve_x.impact), {.hidden = true});
    add_slider("gateWeaveOffset_x", "Translation X", "Horizontal translation Gate Weave Impact",
               STATE_FIELD(gate_weave.translate_curve_x.impact));
    add_slider("gateWeaveOffset_y", "Translation Y", "Vertical translation Gate Weave Impact",
               STATE_FIELD(gate_weave.translate_curve_y.impact));
    add_slider("gateWeaveRotate", "Rotation", "Rotation Gate Weave Impact", STATE_FIELD(gate_weave.rotate.impact));
    add_slider("gateWeaveImpact", "Impact", "Total Impact Gate Weave", STATE_FIELD(gate_weave.impact));
    add_switch("gateWeaveKeepSize", {"Auto Zoom", "Zoom and Keep Source Size", "Zoom and Keep Source Size"},
               STATE_FIELD(gate_weave.auto_zoom), {.off_when_missing = true});
    add_switch("gateWeaveEnabled", "Enabled", STATE_FIELD(gate_weave.enabled),
               {.starts_on = is_led_by(kFeatures), .off_when_missing = true});
}

State GateWeaveContext::update_state(State state, const OFX::RenderArguments& args) {
    // The hidden slider feeds both directions, and the slider of each direction then overrides it.
    if (translation_) {
        // Copying after the shared update would replace the Y slider's own value. In this order,
        // 0.3 on the hidden slider and 0.1 on Translation Y leave 0.1.
        state.gate_weave.translate_curve_y.impact.value = static_cast<float>(translation_.value_at(args.time));
    }
    return ControlPage::update_state(std::move(state), args);
}

}  // namespace vorlane::ofx
