/*
 * Declares the vignette's controls and writes their values into the render state. Most controls
 * are tied to a state field when they are added, and the base class reads them. The centre is a
 * pair of doubles without such a tie, so update_state reads it itself at the time of the frame and
 * narrows it to floats.
 */
#include "ofx/plugin/interactions/VignetteContext.h"

#include <limits>

namespace vorlane::ofx {

VignetteContext::VignetteContext(const PageSetup& setup) : ControlPage(setup) {
    add_group("vignetteGroup", "Vignette", "Vignette");
    add_slider("vignetteExposure", "Exposure", "Apply Vignette Exposure", STATE_FIELD(vignette_options.exposure));
    add_slider("vignetteGradientSize", "Size", "Apply Vignette Size", STATE_FIELD(vignette_options.gradient.size));
    add_slider("vignetteGradientFeather", "Feather", "Apply Vignette Feather",
               STATE_FIELD(vignette_options.gradient.feather));
    // A flag for the on-screen handle rather than a setting for the user, hence hidden.
    add_switch(VignetteCenterInteractParam::interactive_name(), "Interaction",
               STATE_FIELD(vignette_options.position.in_progress),
               {.off_when_missing = true, .animates = true, .hidden = true});
    add_slider("vignetteRatio", "Aspect Ratio", "Apply Vignette Aspect Ratio", STATE_FIELD(vignette_options.ratio));
    center_ = add_param<OFX::Double2DParam>(VignetteCenterInteractParam::name(), [](Layout& at, const char* name) {
        const auto [x, y] = default_state().vignette_options.position.coord;
        auto center = at.desc.define_param<OFX::Double2DParamDescriptor>(name);
        center.set_label("Center");
        center.set_hint("Position of Vignette Center");
        center.set_double_type(kOfxParamDoubleTypeXYAbsolute);
        // The default is a fraction of the project's size, so (0.5, 0.5) would be the middle at
        // any resolution.
        center.set_default_coordinates(kOfxParamCoordinatesNormalised);
        center.set_default({x, y});
        // Asks for the host's own handle only where the host has one.
        center.set_use_host_overlay_handle(center.has_host_overlay_handle());
        place(center, &at.page, &at.group);
    });
    add_switch("vignetteEnabled", "Enable", STATE_FIELD(vignette_options.enabled),
               {.starts_on = is_led_by(kFeatures), .off_when_missing = true});
}

State VignetteContext::update_state(State state, const OFX::RenderArguments& args) {
    state.vignette_options.mask_view.mode = false;
    if (center_) {
        // The centre declares no range, but the state holds it in floats.
        constexpr double kLargest = std::numeric_limits<float>::max();
        // Casting a double beyond the range of float is undefined in C++, so a value such as 1e300
        // has to pass the limits before the cast.
        const auto within = [](double value, float initial) {
            return static_cast<float>(Declared{.min = -kLargest, .max = kLargest, .value = initial}.take(value));
        };
        const auto [x, y] = center_.value_at(args.time);
        const auto [initial_x, initial_y] = default_state().vignette_options.position.coord;
        state.vignette_options.position.coord = {within(x, initial_x), within(y, initial_y)};
    }
    return ControlPage::update_state(std::move(state), args);
}

}  // namespace vorlane::ofx
