/*
 * Declares the halation controls, keeps the two ends of the exposure window in order as they are
 * edited, and enables the mask switch only while halation is on. The constructor keeps the handles
 * that the later calls need. The threshold parameter is looked up rather than added here, so
 * update_state copies its value into the state by hand.
 */
#include "ofx/plugin/interactions/HalationContext.h"

namespace vorlane::ofx {

HalationContext::HalationContext(const PageSetup& setup) : ControlPage(setup) {
    const bool hide_blue = !includes(plugin::Group::halation_blue_compensation);

    add_group("halationGroup", {"Halation", "Halation", "Processing Halation From Red Wave Components"}, "Halation");
    low_ = add_slider("halationExposureThresholdLow", "Source Limiter", "Set Source Brightness Limiter",
                      STATE_FIELD(halation_options.exposure.low));
    high_ = add_slider("halationExposureThresholdHigh", "Background Gain", "Set Background Gain Level",
                       STATE_FIELD(halation_options.exposure.high));
    add_slider("halationEdgeBlending", "Smoothness", "Set Halation Smoothness",
               STATE_FIELD(halation_options.edge_blending));
    add_slider("halationDiffusion", "Local Diffusion", "Apply Local Halation Diffusion",
               STATE_FIELD(halation_options.local_diffusion));
    add_slider("halationSaveLights", "Global Diffusion", "Apply Global Halation and Scattering",
               STATE_FIELD(halation_options.global_diffusion));
    add_slider("halationPower", "Amplify", "Apply Halation Amplify", STATE_FIELD(halation_options.power));
    add_slider("halationHue", "Hue", "Apply Halation Hue", STATE_FIELD(halation_options.hue));
    // Where the effect lacks blue compensation, the slider is still declared, but it is marked as
    // ignored as well as hidden.
    add_slider("halationDefringe", "Blue Comp.", "Set Blue Compensation under Halation",
               STATE_FIELD(halation_options.blue_compensation), {.hidden = hide_blue, .ignored = hide_blue});
    add_slider("halationOpacity", "Impact", "Apply Halation Impact", STATE_FIELD(halation_options.opacity));
    mask_mode_ = add_switch("halationMaskMode", "Mask Mode", STATE_FIELD(halation_options.mask_view.mode),
                            {.off_when_missing = true});
    enabled_ = add_switch("halationEnabled", "Enabled", STATE_FIELD(halation_options.enabled),
                          {.starts_on = is_led_by(kFeatures), .off_when_missing = true});

    // The lookup may leave this handle empty, so update_state tests it before reading.
    threshold_ = Slider(find_param<OFX::DoubleParam>("halationExposureThreshold"),
                        declared_slider(STATE_FIELD(halation_options.exposure.threshold)));
}

State HalationContext::changed_param(State state, const OFX::InstanceChangedArgs& args, const std::string& name) {
    if (!low_ || !high_) return state;

    // The ends of the exposure window stay in order: the one that was edited pushes the other.
    const double low = low_.value_at(args.time);
    const double high = high_.value_at(args.time);
    // Moving low to 0.8 while high is 0.5 raises high to 0.8; moving high to 0.2 while low is 0.5
    // lowers low to 0.2. Both values were read beforehand, so the second test does not see the
    // first write. Equal ends are left alone.
    if (low > high && low_.is(name)) high_.set_value(low);
    if (low > high && high_.is(name)) low_.set_value(high);
    return state;
}

State HalationContext::update_state(State state, const OFX::RenderArguments& args) {
    // Runs first, so that the enabled flag compared below comes from the current switch and the
    // threshold copied below is not overwritten.
    state = ControlPage::update_state(std::move(state), args);
    State::Halation& halation = state.halation_options;
    if (threshold_) halation.exposure.threshold.value = static_cast<float>(threshold_.value_at(args.time));
    // The parameter is written only when its enabled state differs from the halation switch, which
    // spares the host a change on each update.
    if (enabled_ && mask_mode_.is_enabled() != halation.enabled) mask_mode_.set_enabled(halation.enabled);
    return state;
}

}  // namespace vorlane::ofx
