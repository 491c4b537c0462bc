/*
 * Builds the print and colour head controls and turns the chosen print medium into state. Menu
 * positions hold only for the current list, so the hash of the chosen medium is kept in a
 * parameter of its own: remember_medium writes it after a user edit, and update_profile_selector
 * finds the entry by it when the menu is refilled. The media are kept in menu order, which lets
 * apply_medium go from a position to the print profile when the state is updated.
 */
#include "ofx/plugin/interactions/FilmPrintContext.h"

#include "core/Singleton.h"
#include "ofx/plugin/Identifiers.h"
#include "ofx/support/Log.h"
#include "platform/User.h"

namespace vorlane::ofx {

FilmPrintContext::FilmPrintContext(const PageSetup& setup) : ControlPage(setup) {
    if (includes(plugin::kPrintUsers)) add_print_controls();
    if (includes(plugin::kColorHeadUsers)) add_color_head_controls();

    // Comes last because it needs the list and hash handles. On a page without print media they
    // stay empty, and the call only logs and returns.
    update_profile_selector();
}

void FilmPrintContext::add_print_controls() {
    add_group("printCorrectionGroup", "Print", "Print Options", {.hidden = !includes(plugin::Group::print)});
    if (includes(plugin::Group::print_media)) {
        list_ = add_choice("printProfileList", "Profile", "Choose Print Profile");
        download_ = add_download_button(id::kPrintDownloadButton);
        target_white_ =
            add_slider("printIndexISO", "Target White", "Target White",
                       STATE_FIELD(print_options.print_media.iso_index), {.range = Range{-2, 2}, .increment = 0.01});
        hash_ = add_hash("printProfileHash", "Current Print Hash", /*persistent=*/true);
    }
    add_slider("printCorrectionExposure", "Exposure (Ev)", "Apply film positive slide Exposure correction",
               STATE_FIELD(print_options.exposure), {.range = Range{-3, 3}, .increment = 0.01});
    add_slider("printCorrectionContrast", "Tonal Contrast", "Apply film positive slide Contrast correction",
               STATE_FIELD(print_options.tonal_contrast));
    add_slider("printCorrectionColorDensity", "Color Density", "Apply film positive slide Color Density correction",
               STATE_FIELD(print_options.color_density));
    add_slider("printCorrectionSaturation", "Saturation", "Apply film saturation correction",
               STATE_FIELD(print_options.saturation));
    add_switch("printCorrectionFilmEmulation", "Analogue Range Limiter",
               STATE_FIELD(print_options.print_film_emulation));
    add_switch("printCorrectionEnabled", "Enable", STATE_FIELD(print_options.enabled));
}

void FilmPrintContext::add_color_head_controls() {
    add_group("colorHeadGroup", {"Color Head", "YMC CH", "Color Head"}, "YMC Color Head",
              {.hidden = !includes(plugin::Group::color_head)});
    filters_ = {
        add_slider("slideColorHeadYellow", "Yellow - Blue", "Apply Yellow Filter",
                   STATE_FIELD(print_options.color_head.yellow)),
        add_slider("slideColorHeadMagenta", "Magenta - Green", "Apply Magenta Filter",
                   STATE_FIELD(print_options.color_head.magenta)),
        add_slider("slideColorHeadCyan", "Cyan - Red", "Apply Cyan Filter", STATE_FIELD(print_options.color_head.cyan)),
    };
    gang_ = add_switch("colorHeadGang", {"Gang", "Gang", "Gang Filters"},
                       STATE_FIELD(print_options.color_head.colors_gang));
    add_slider("colorHeadPreserveExposure", "Preserve Exposure", "Preserve Exposure",
               STATE_FIELD(print_options.color_head.preserve_exposure));
    add_slider("colorHeadImpact", "Impact", "CH Impact", STATE_FIELD(print_options.color_head.blending.opacity));
    add_switch("colorHeadEnabled", {"Enable", "Enable", "Enable Color Head"},
               STATE_FIELD(print_options.color_head.enabled),
               {.starts_on = is_led_by(plugin::Group::color_head), .animates = true});
}

State FilmPrintContext::changed_param(State state, const OFX::InstanceChangedArgs& args, const std::string& name) {
    // Changes with any other reason stop here, so a selection made by update_profile_selector does
    // not rewrite the stored hash or move the filters.
    if (args.reason != OFX::ChangeReason::user_edit) return state;

    if (list_.is(name) && hash_) remember_medium();
    if (gang_.value()) {
        // Switching the gang on first returns the filters to their defaults, so they start from a
        // known point rather than from, say, 10, 0 and 5. Switching it off leaves them as they
        // are, since the outer test then fails.
        if (gang_.is(name)) reset_filters();
        move_together(filters_, name, args.time);
    }
    return state;
}

State FilmPrintContext::update_selectors(State state, const OFX::InstanceChangedArgs&, const std::string&) {
    update_profile_selector();
    return state;
}

State FilmPrintContext::update_state(State state, const OFX::RenderArguments& args) {
    // What an effect without the print controls gets.
    state.print_options.print_film_emulation = false;
    state.print_options.enabled = false;
    // Must follow the two assignments above, so that the page's own switches can overwrite them,
    // and precede apply_medium, which reads the enabled flag.
    state = ControlPage::update_state(std::move(state), args);
    if (list_) apply_medium(state);
    return state;
}

void FilmPrintContext::update_profile_selector() {
    OFX::Log::print("Print Film profiles db status: update profiles selector...");
    if (!list_ || !hash_) return;
    if (!get_user()) return OFX::Log::error("Print Film profiles db error: user container is null");

    const auto refreshed =
        Singleton<Settings::Main::Print::film_print_list>::Instance().refresh(get_user()->get_print_profile_storage());
    media_.assign(refreshed.list);
    // The button is visible only while the refresh reports no added entries.
    download_.set_secret(refreshed.added > 0);

    const int chosen = hash_.value();
    OFX::Log::print(" === Print Film profile hash = %i", chosen);
    // Stays -1 when no medium carries the stored hash, and the loop then selects nothing in the
    // menu.
    int current = -1;
    list_.clear_options();
    for (int position = 0; const Medium& medium : refreshed.list) {
        const char* caption = medium.caption.c_str();
        // The hash is cast to int here and in remember_medium. The two casts must stay alike, or a
        // stored value would no longer match its medium.
        const int hash = static_cast<int>(medium.hash);
        list_.append_option(medium.caption);
        if (hash == chosen) {
            current = position;
            list_.set_value(current);
            OFX::Log::print(" === Print Film profile[%i] %s set as CURRENT", current, caption);
        }
        // This log call also advances the position. Without it every medium would count as
        // position 0, and a match on the third one would select the first instead of position 2.
        OFX::Log::print(" === Print Film profile[%i] %s added, default=%i, hash = %i/%i, WB = %i", position++, caption,
                        current, chosen, hash, medium.white_point);
    }

    OFX::Log::print(" === Print Film profile INDEX = %i", current);
    const auto medium = media_.at(current);
    // Target White is usable only with a medium that was found and has a nonzero white point.
    target_white_.set_enabled(medium && medium->white_point);
    if (medium) {
        OFX::Log::print(" === Print Film profile[%i] set WB = %i", current, medium->white_point);
        list_.set_default(0);
    }
}

void FilmPrintContext::remember_medium() {
    const int position = list_.value();
    OFX::Log::print("Print Film profile[%i] is changed", position);
    const auto medium = media_.at(position);
    // A position with no medium behind it keeps the hash stored before.
    if (!medium) return;

    const int hash = static_cast<int>(medium->hash);
    OFX::Log::print("Print Film profile[%i] with hash %i", position, hash);
    hash_.set_value(hash);
    target_white_.set_enabled(medium->white_point);
    // A disabled slider would otherwise keep its last offset, which the user could no longer
    // change.
    if (!medium->white_point) target_white_.reset();
}

void FilmPrintContext::reset_filters() {
    for (Slider& filter : filters_) filter.reset();
}

void FilmPrintContext::apply_medium(State& state) const {
    State::Print& print = state.print_options;
    State::CLutFile& reference = print.print_media.profile;
    // With the print off, the first medium stands in for the chosen one: if the menu is at 4,
    // position 0 is used. Its settings at the end of this method still reach the state, while the
    // profile reference is left alone.
    const auto medium = media_.at(print.enabled ? list_.value() : 0);

    if (print.enabled && !medium) {
        // An unknown medium only marks the reference as absent and leaves its other fields,
        // whereas a medium without a LUT clears the whole reference in the next branch.
        reference.is_exist = false;
    } else if (print.enabled && (medium->no_lut || medium->file.empty())) {
        reference = {};
    } else if (print.enabled) {
        reference.set_cache_dir(get_user()->get_print_cache_dir());
        reference.set(medium->id, medium->file);
        reference.is_exist = true;
    }

    // Past this point the medium's settings apply whether or not the print is enabled; with no
    // medium the incoming values stay.
    if (!medium) return;
    state.film.compensate_paper = medium->compensate_paper;
    state.film.profile.normalize = medium->normalize;
    print.cineon_print_space = medium->cineon_print_space;
}

}  // namespace vorlane::ofx
