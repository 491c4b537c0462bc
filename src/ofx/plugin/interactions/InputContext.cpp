/*
 * Builds the input controls and turns their values into the input part of the render state. Each
 * step of the camera choice pairs a visible selector with a hidden string that holds the chosen
 * identifier: an edit writes the string, and the selectors are filled again from the strings and
 * the user's camera catalogue. The constructor, the handled edits and update_selectors end in
 * update_profile_selector, which shows, hides or greys the camera controls by the type of the
 * source. A render reads the strings, not the selectors, to find the camera profile.
 */
#include "ofx/plugin/interactions/InputContext.h"

#include "ofx/plugin/Identifiers.h"
#include "ofx/plugin/RecordSelector.h"
#include "ofx/support/Log.h"
#include "platform/User.h"
#include "state/Defaults.h"

namespace vorlane::ofx {

using common::profile::kAnyDbVersion;

InputContext::InputContext(const PageSetup& setup) : ControlPage(setup) {
    add_group("inputGroup", {"Input", "Input", "Processing Input Timeline"}, "Input");
    // The handles of a group that is left out are never assigned, which is what the tests of
    // source_, the selectors and exposure_ further down are for.
    if (includes(plugin::Group::camera)) add_source_controls();
    if (includes(plugin::Group::ca_reduction)) add_defringe_controls();
    vendor_.id = add_stored_id("inputVendorId");
    model_.id = add_stored_id("inputModelId");
    format_.id = add_stored_id("inputFormatId");

    // Has to come last, as it reads the stored identifiers and works on the selectors.
    update_profile_selector();
}

void InputContext::add_source_controls() {
    const bool cameras = Defaults::is_camera_supported();
    const State::Camera::Exposure& exposure = default_state().input.camera.exposure;

    source_ = add_param<OFX::StrChoiceParam>("inputSource", [this](Layout& at, const char* name) {
        auto source = define_string_selector(at.desc, name, "Source", "Choose Source Stream", &at.page, &at.group);
        // get_space finds the chosen space again by this identifier. The name is only the label.
        for (const _VRLN_StreamSpace_& space : spaces_.get_source()) source.append_option(space.id, space.name);
        source.set_default(spaces_.get_source_by_index(spaces_.npos).id);
    });
    vendor_.selector = add_choice("inputVendor", "Vendor",
                                  cameras ? "Choose Camera Vendor" : "This version does not support camera vendors...",
                                  {.enabled = cameras});
    model_.selector = add_choice("inputModel", "Camera", "Choose Camera Model", {.enabled = cameras});
    format_.selector = add_choice("inputFormat", "Format", "Choose Model Stream Format", {.enabled = cameras});
    download_ = add_download_button(id::kCameraDownloadButton);
    // The step is the inverse of delim, by which update_state also divides the value. Were delim
    // 4, the slider would move in steps of 0.25.
    exposure_ = add_slider("cameraExposureComp", "Exposure Comp.", "Camera Exposure Compensation",
                           STATE_FIELD(input.camera.exposure.compensation),
                           {.range = Range{exposure.min, exposure.max}, .increment = 1.0 / exposure.delim});
    add_slider("inputTemperature", "Temperature Comp.", "Source Temperature Compensation",
               STATE_FIELD(input.wb.temperature));
    add_slider("inputTint", "Tint Comp.", "Source Tint Compensation", STATE_FIELD(input.wb.tint));
}

void InputContext::add_defringe_controls() {
    add_slider("cameraCAReductionAmount", "Defringe", "Apply Purple Defringe (Chromatic Aberrations Reduction)",
               STATE_FIELD(input.ca_reduction.amount));
    add_slider("cameraCAReductionDetails", "Defringe Radius", "Apply Purple Defringe (Chromatic Aberrations Details)",
               STATE_FIELD(input.ca_reduction.details));
    add_switch("inputEnabled", "Defringe Enabled", STATE_FIELD(input.ca_reduction.enabled),
               {.starts_on = is_led_by(plugin::Group::ca_reduction)});
}

// Declares a string that is saved with the project but kept out of the user's sight. It cannot be
// animated, so one choice holds for the whole clip.
OFX::StringParam InputContext::add_stored_id(const char* name) {
    return add_param<OFX::StringParam>(name, [name](Layout& at, const char*) {
        auto stored = at.desc.define_param<OFX::StringParamDescriptor>(name);
        stored.set_default({""});
        stored.set_animates(false);
        stored.set_persistent(true);
        stored.set_secret(true);
        place(stored, &at.page, &at.group);
    });
}

State InputContext::changed_param(State state, const OFX::InstanceChangedArgs& args, const std::string& name) {
    // The set_value calls below are changes made by the plug-in, and the test of the reason keeps
    // them from being handled like an edit. Without a user there is no catalogue to look anything
    // up in.
    if (!get_user() || args.reason != OFX::ChangeReason::user_edit) return state;

    const auto& catalogue = get_user()->get_camera_profile_storage();
    if (vendor_.selector.is(name)) {
        vendor_.id.set_value(get_input_selector_id(vendor_.selector, catalogue.get_vendors()));
        // Models are looked up under a vendor, and formats under a vendor and a model, so a new
        // choice must not leave the old ones below it in place.
        model_.id.set_value("");
        format_.id.set_value("");
    } else if (model_.selector.is(name)) {
        model_.id.set_value(get_input_selector_id(model_.selector, catalogue.get_models(vendor_.id.value())));
        format_.id.set_value("");
    } else if (format_.selector.is(name)) {
        const auto formats = catalogue.get_list(vendor_.id.value(), model_.id.value(), kAnyDbVersion);
        format_.id.set_value(get_input_selector_id(format_.selector, formats));
    } else if (!source_.is(name)) {
        // A change of source stores nothing here but goes on to the update below, because it
        // decides whether the camera controls apply. Other names end here.
        return state;
    }
    update_profile_selector();
    return state;
}

State InputContext::update_selectors(State state, const OFX::InstanceChangedArgs&, const std::string&) {
    update_profile_selector();
    return state;
}

State InputContext::update_state(State state, const OFX::RenderArguments& args) {
    // What an effect without the defringe controls gets.
    state.input.ca_reduction.amount.value = 0;
    state.input.ca_reduction.enabled = false;
    // The base class reads the controls into the state, so fallbacks go before this call and
    // corrections of what was read go after it.
    state = ControlPage::update_state(std::move(state), args);

    State::Camera& camera = state.input.camera;
    // Only a value just read from the slider may be divided. The state outlives a frame, so
    // without the test a kept value would shrink with every render.
    if (exposure_) camera.exposure.compensation /= camera.exposure.delim;
    state.input.space = get_space();
    // Compression is on for a source that is not a camera, and for a camera whose profile was not
    // found. For a camera without a user, both flags stay as they came in.
    if (state.input.space.type != VRLN_CameraSpace) {
        camera.exposure.compensation = 0;
        state.film.compression_enabled = true;
    } else if (get_user()) {
        camera.profile.is_exist = find_camera_profile(camera.profile);
        state.film.compression_enabled = !camera.profile.is_exist;
    }
    return state;
}

const _VRLN_StreamSpace_& InputContext::get_space() const {
    return spaces_.get_source_by_index(spaces_.get_source_index_by_id(source_.value()));
}

void InputContext::update_profile_selector() {
    // Must precede get_space, which reads source_ without a test of its own.
    if (!source_ || !vendor_.selector || !model_.selector || !format_.selector) return;

    if (get_space().type != VRLN_CameraSpace) {
        // Only the selectors are reset. The stored identifiers stay, so going back to a camera
        // source brings the earlier choice back.
        for (Step* step : {&vendor_, &model_, &format_}) reset_selector(step->selector, false);
        download_.set_secret(true);
        exposure_.set_secret(true);
    } else if (get_user()) {
        fill_camera_selectors();
    }
}

void InputContext::fill_camera_selectors() {
    const auto& catalogue = get_user()->get_camera_profile_storage();
    const std::string vendor = vendor_.id.value();
    const std::string model = model_.id.value();
    const std::string format = format_.id.value();

    const auto vendors = catalogue.get_vendors();
    // The download button shows only while the catalogue has no vendors to offer.
    download_.set_secret(!vendors.empty());
    set_current_selector_id(vendor, vendor_.selector, vendors);
    set_current_selector_id(model, model_.selector, catalogue.get_models(vendor));
    set_current_selector_id(format, format_.selector, catalogue.get_list(vendor, model, kAnyDbVersion));

    // Each selector opens once the step above it is chosen. With a vendor but no model stored, the
    // model can be picked while the format and the exposure stay greyed.
    vendor_.selector.set_enabled(true);
    model_.selector.set_enabled(!vendor.empty());
    format_.selector.set_enabled(!model.empty());
    exposure_.set_secret(false);
    exposure_.set_enabled(!format.empty());
    if (format.empty()) reset_exposure_compensation();
}

// Deletes the keyframes as well, so that no animated compensation outlasts the format it was set
// for.
void InputContext::reset_exposure_compensation() {
    exposure_.delete_all_keys();
    exposure_.reset();
}

// Returns whether the profile of the stored format was found and put into the reference. If the
// reference holds format A and B is now stored, A is dropped before the lookup, so a failure
// cannot leave A's file in use.
bool InputContext::find_camera_profile(State::CLutFile& reference) const {
    const std::string format = format_.id.value();
    // The state outlives a frame, and the kernel applies whatever file it names.
    if (reference.get_id() != format) reference = {};
    if (format.empty()) return false;

    const auto profile = get_user()->get_camera_profile_storage().get_by_id(format, kAnyDbVersion);
    if (!profile) {
        // A failed lookup does not stop the render: the caller marks the profile as missing and
        // turns compression on.
        OFX::Log::error("Camera profile %s: %s", format.c_str(), profile.error().message().c_str());
        return false;
    }
    reference.set_cache_dir(get_user()->get_camera_cache_dir());
    reference.set(*profile);
    return true;
}

}  // namespace vorlane::ofx
