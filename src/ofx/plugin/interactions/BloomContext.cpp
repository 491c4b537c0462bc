/*
 * Declares the bloom page's controls and ties each slider and switch to its field of the state.
 * The constructor keeps handles to just two of them, the mask mode and the enabling switch,
 * because `changed_param` makes the first usable only while the second is on.
 */
#include "ofx/plugin/interactions/BloomContext.h"

namespace vorlane::ofx {

BloomContext::BloomContext(const PageSetup& setup) : ControlPage(setup) {
    add_group("bloomGroup", "Bloom", "Bloom");
    add_slider("bloomHighlightsThreshold", "Highlights", "Apply Highlights Threshold",
               STATE_FIELD(bloom_options.bloom.thresholds));
    add_slider("bloomFalloff", "Source Limiter", "Apply Source Limiter Level", STATE_FIELD(bloom_options.falloff));
    add_slider("bloomDetails", "Details", "Apply Details Filter", STATE_FIELD(bloom_options.edges_mask.details_radius));
    add_slider("bloomDiffusionDepth", "Diffusion", "Apply Diffusion Depth",
               STATE_FIELD(bloom_options.bloom.diffusion_amount));
    add_slider("bloomAmplifyBrightness", "Amplify", "Apply Amplify Emitter Brightness",
               STATE_FIELD(bloom_options.bloom.brightness_amplify));
    add_slider("bloomLightsMaskLevel", "Save Lights", "Apply Save Lights Level",
               STATE_FIELD(bloom_options.lights_mask_level));
    add_slider("bloomSaturation", "Saturation", "Apply Bloom Saturation Level", STATE_FIELD(bloom_options.saturation));
    add_slider("bloomImpact", "Impact", "Apply Bloom Impact", STATE_FIELD(bloom_options.impact));
    mask_mode_ = add_switch("bloomMaskMode", "Mask Mode", STATE_FIELD(bloom_options.mask_view.mode));
    // The switch starts on only where this page's features lead the setup, and counts as off where
    // the parameter is missing.
    enabled_ = add_switch("bloomCorrectionEnabled", "Enabled", STATE_FIELD(bloom_options.enabled),
                          {.starts_on = is_led_by(kFeatures), .off_when_missing = true});
}

State BloomContext::changed_param(State state, const OFX::InstanceChangedArgs& args, const std::string& name) {
    // Any other change leaves the state as it came in, as does a page without a mask mode control.
    if (mask_mode_ && enabled_.is(name)) {
        // Read at the time of the change, and stored first so that the state and the mask control
        // follow the same value.
        state.bloom_options.enabled = enabled_.value_at(args.time);
        mask_mode_.set_enabled(state.bloom_options.enabled);
    }
    return state;
}

}  // namespace vorlane::ofx
