#include "ofx/plugin/Interaction.h"

#include "ofx/plugin/Identifiers.h"

namespace vorlane::ofx {
namespace {

/// The default state with the sections of these features included, and no others.
State initial_state(plugin::Group group) {
    using enum plugin::Group;
    const auto has = [group](plugin::Group features) { return includes(group, features); };

    State state;
    state.input.include = has(input);
    if (has(input)) {
        state.input.enabled = true;
        state.input.camera.include = has(camera);
        state.input.ca_reduction.include = has(ca_reduction);
    }
    state.film.include = has(film_profile);
    state.expand.include = has(film_expand);
    state.print_options.include = has(plugin::kPrintUsers);
    state.print_options.color_head.include = has(plugin::kColorHeadUsers);
    state.print_options.print_media.include = has(print_media) && has(plugin::kPrintUsers | plugin::kColorHeadUsers);
    state.grain_options.include = has(grain);
    state.halation_options.include = has(halation);
    state.bloom_options.include = has(bloom);
    state.vignette_options.include = has(vignette);
    state.film_breath.include = has(film_breath);
    state.gate_weave.include = has(gate_weave);
    state.blur.include = has(blur);
    state.color_checker.include = has(color_checker);
    state.output.include = has(output);
    state.output.false_colors.include = has(false_colors);
    return state;
}

bool is_download_button(const std::string& name) {
    return name == id::kCameraDownloadButton || name == id::kFilmDownloadButton || name == id::kPrintDownloadButton ||
           name == id::kUpdateButton;
}

}  // namespace

Interaction::Interaction(OfxImageEffectHandle handle, std::shared_ptr<platform::User> user, plugin::Group group,
                         plugin::Group main_group)
    : ImageEffect(handle),
      group_(group),
      user_(std::move(user)),
      quality_(find_param<OFX::StrChoiceParam>(id::kQuality)),
      state_(initial_state(group)),
      pages_(make_pages_to_dispatch({group, main_group, user_, this})) {
    update_state({});
}

void Interaction::changedParam(const OFX::InstanceChangedArgs& args, const std::string& name) {
    const bool is_download = is_download_button(name);
    if (name == id::kExportButton) open_lut_generator();
    if (is_download) open_profile_fetcher();

    const std::lock_guard lock(state_mutex_);
    if (is_download) {
        for (const auto& page : pages_) state_ = page->update_selectors(state_, args, name);
    }
    state_.input.precision_half = get_precision();
    for (const auto& page : pages_) state_ = page->changed_param(state_, args, name);
}

State Interaction::update_state(const OFX::RenderArguments& args) {
    const std::lock_guard lock(state_mutex_);
    for (const auto& page : pages_) state_ = page->update_state(state_, args);
    state_.input.precision_half = get_precision();
    render_state();
    return state_;
}

State Interaction::get_state() const {
    const std::lock_guard lock(state_mutex_);
    return state_;
}

bool Interaction::get_precision() const { return quality_.value() == id::kQualityHalf; }

void Interaction::render_state() { animator_.process(state_); }

}  // namespace vorlane::ofx
