/*
 * Keeps one effect instance's state in step with the host's parameters. A change or a render sends
 * a copy of the state through the pages, each taking the previous page's result, and the outcome
 * is stored under a mutex. For a render, the animator then works on a further copy, so what it
 * does to the state is not stored.
 */
#include "ofx/plugin/Interaction.h"

#include <functional>

#include "ofx/plugin/Identifiers.h"

namespace vorlane::ofx {
namespace {

/// The default state with the sections of these features included, and no others.
State initial_state(plugin::Group group) {
    using enum plugin::Group;
    // True for any shared bit, so `film_breath` alone satisfies both `kPrintUsers` and
    // `kColorHeadUsers`.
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
    // Needs its own bit and a stage to belong to: `print_media` alone gives false, `print_media |
    // film_breath` gives true.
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
      pages_(make_pages_to_dispatch({group, main_group, user_, this})),
      state_(initial_state(group)) {
    // Called for what it stores: `get_state` then returns the parameters' values and not just the
    // defaults. The returned render state is not needed.
    update_state({});
}

void Interaction::changedParam(const OFX::InstanceChangedArgs& args, const std::string& name) {
    if (name == id::kExportButton) {
        // The export's own controls cause no render, so the state may not have them yet.
        read_parameters({.time = args.time});
        open_lut_generator();
    } else if (is_download_button(name)) {
        // The selectors are updated after this call, as it may change the catalogues, and before
        // `changed_param`, which runs for these buttons too.
        open_profile_fetcher();
        pass_through_pages(&EffectContext::update_selectors, args, name);
    }
    pass_through_pages(&EffectContext::changed_param, args, name);
}

State Interaction::update_state(const OFX::RenderArguments& args) { return render_state(read_parameters(args), args); }

State Interaction::get_state() const {
    const std::lock_guard lock(state_mutex_);
    return state_;
}

bool Interaction::get_precision() const { return quality_.value() == id::kQualityHalf; }

State Interaction::pass_through_pages(auto operation, const auto&... arguments) {
    State state = get_state();
    // The quality selector is read here and not by a page, so its value goes in before the first
    // page sees the state.
    state.input.precision_half = get_precision();
    for (const auto& page : pages_) state = std::invoke(operation, page, std::move(state), arguments...);

    // The mutex is free while the pages run: a page that writes a parameter can bring on another
    // `changedParam`, which locks it again, and a std::mutex still held by the same thread would
    // deadlock.
    const std::lock_guard lock(state_mutex_);
    return state_ = state;
}

State Interaction::read_parameters(const OFX::RenderArguments& args) {
    return pass_through_pages(&EffectContext::update_state, args);
}

State Interaction::render_state(State state, const OFX::RenderArguments& args) {
    // Breath goes into the print's values, where the render pass could no longer switch it off.
    if (args.is_for_thumbnail) state.film_breath.enabled = false;
    animator_.process(state);
    return state;
}

}  // namespace vorlane::ofx
