/*
 * Lays out the LUT generator controls and carries the input transform choice into the state. That
 * switch has no state field of its own, because it means the opposite of the camera profile flag;
 * update_state inverts it by hand before the shared page update runs.
 */
#include "ofx/plugin/interactions/ExportContext.h"

#include "ofx/plugin/Identifiers.h"
#include "state/Settings.h"

namespace vorlane::ofx {
namespace {

void apply_size(State& state, int position) {
    // The position indexes the list directly, so the list must keep the order of the names shown
    // in the menu.
    state.export_options.options.resolution = Settings::Main::Export::list[position];
}

}  // namespace

ExportContext::ExportContext(const PageSetup& setup) : ControlPage(setup) {
    add_group("exportGroup", "LUT Generator", "LUT Generator Group", {.open = false});
    // Starts on exactly when the default state has the camera profile off, which agrees with the
    // inversion in update_state.
    without_input_ =
        add_switch("exportDisableInputTransform", "Disable Input Transform", nullptr,
                   {.starts_on = !default_state().export_options.enabled.camera_profile, .evaluate_on_change = false});
    add_choice("sizeSelector", "LUT Size", "LUT Size",
               {.names = Settings::Main::Export::names,
                .apply = apply_size,
                .first_when_missing = true,
                .evaluate_on_change = false});
    add_param(id::kExportButton, [](Layout& at, const char* name) {
        auto button = at.desc.define_param<OFX::PushButtonParamDescriptor>(name);
        button.set_labels("Export LUT");
        button.set_hint(
            "LUT includes all currently enabled plugin settings (except Grain, Bloom, Halation and Vignette effects).");
        place(button, &at.page, &at.group);
    });
}

State ExportContext::update_state(State state, const OFX::RenderArguments& args) {
    if (without_input_) state.export_options.enabled.camera_profile = !without_input_.value();
    return ControlPage::update_state(std::move(state), args);
}

}  // namespace vorlane::ofx
