/*
 * Offers the user's film catalogue as a menu and puts the chosen film into the state. The ids are
 * kept in menu order, so film_at can go from a position to an id and from there to the catalogue
 * entry. Each menu change that leads to a film stores a short hash of its id, and
 * update_profile_selector restores the choice from that hash after rebuilding the menu. With an
 * empty catalogue the menu holds a single prompt and the download button is shown.
 */
#include "ofx/plugin/interactions/FilmProfileContext.h"

#include <limits>
#include <vector>

#include "ofx/plugin/Identifiers.h"
#include "ofx/support/Log.h"
#include "platform/User.h"
#include "state/Defaults.h"

namespace vorlane::ofx {
namespace {

using common::profile::kAnyDbVersion;

constexpr char kListHint[] = "Choose Film Profile";

/// The low 32 bits, which are all that a parameter can hold.
int short_hash(const std::string& id) { return static_cast<int>(network::ProfileInfoProtocol::get_hash(id)); }

}  // namespace

FilmProfileContext::FilmProfileContext(const PageSetup& setup) : ControlPage(setup) {
    add_group("profilesGroup", "Film", "Vorlane Film Profiles");
    add_reserved_params();
    list_ = add_choice("profileList", "Profile", kListHint);
    download_ = add_download_button(id::kFilmDownloadButton);
    hash_ = add_hash("profileHash", "Current Film Hash", /*persistent=*/false);
    add_slider("indexISO", "Push/Pull (Ev)", "Apply Film Pull/Push Correction", STATE_FIELD(film.iso_index),
               {.range = Range{-2, 2}, .increment = 0.01});
    add_switch("profileEnabled", "Enable", STATE_FIELD(film.enabled),
               {.starts_on = is_led_by(kFeatures), .on_page = false});

    // Fills the menu only now, when the list, button and hash handles it works on have been set.
    update_profile_selector();
}

/// Projects store these two; nothing reads them.
void FilmProfileContext::add_reserved_params() {
    add_param("instanceId", [](Layout& at, const char* name) {
        using Limits = std::numeric_limits<int>;
        define_int_slider(at.desc, name, "ID", "", &at.page, &at.group, 0, Limits::min(), Limits::max(), false)
            .set_secret(true);
    });
    add_param("updatedAt", [](Layout& at, const char* name) {
        auto time = define_slider(at.desc, name, "Updated At", "", &at.page, nullptr, 0, 0,
                                  std::numeric_limits<double>::max(), 1, false);
        time.set_double_type(kOfxParamDoubleTypeAbsoluteTime);
        time.set_secret(true);
    });
}

State FilmProfileContext::changed_param(State state, const OFX::InstanceChangedArgs&, const std::string& name) {
    if (!list_.is(name)) return state;
    // The reason for the change is not tested, so a selection made by the host or by this class
    // updates the hash as well. A position without a film keeps the old hash.
    if (const auto film = film_at(list_.value())) hash_.set_value(short_hash(film->id));
    return state;
}

State FilmProfileContext::update_selectors(State state, const OFX::InstanceChangedArgs&, const std::string&) {
    update_profile_selector();
    return state;
}

State FilmProfileContext::update_state(State state, const OFX::RenderArguments& args) {
    // The selector is read at the render time. If it leads to no film, the profile already in the
    // state is kept.
    if (const auto film = film_at(list_.value_at(args.time))) {
        state.film.profile.set_cache_dir(get_user()->get_film_cache_dir());
        state.film.profile.set(*film);
    }
    return ControlPage::update_state(std::move(state), args);
}

void FilmProfileContext::update_profile_selector() {
    OFX::Log::print("Profiles db status: update profiles selector...");
    if (!list_) return;
    if (!get_user()) return OFX::Log::error("Profiles db error: user container is null");

    const auto& catalogue = get_user()->get_film_profile_storage();
    std::vector<std::string> ids, captions;
    for (const std::string& id : catalogue.get_ids(kAnyDbVersion)) {
        // An entry that cannot be read is left out of both lists, which keeps ids and captions
        // parallel. Later films move up: if the second of three fails, the third gets position 1.
        if (const auto profile = catalogue.get_by_id(id, kAnyDbVersion)) {
            ids.push_back(id);
            captions.push_back(profile->caption);
        }
    }
    // Replaced before the menu changes, so a change reported meanwhile is looked up among the new
    // ids.
    ids_.assign(ids);

    // Read first: a host may move the selector, and report it, while the options change.
    const int chosen = hash_.value();
    list_.clear_options();
    list_.set_enabled(!ids.empty());
    download_.set_secret(!ids.empty());
    if (ids.empty()) return ask_for_download();

    list_.set_hint(kListHint);
    for (const std::string& caption : captions) list_.append_option(caption);
    for (int position = 0; position < std::ssize(ids); ++position) {
        // Without a match the selection is not written. The loop does not stop at a match, so if
        // two ids share the same short hash, the later one is selected.
        if (hash_ && short_hash(ids[position]) == chosen) list_.set_value(position);
        if (ids[position] == Defaults::default_profile_id) list_.set_default(position);
    }
}

void FilmProfileContext::ask_for_download() {
    // The list of ids is empty at this point, so this option has no film behind it.
    list_.append_option("Update Profiles");
    list_.set_hint("Check updates to download profiles");
    OFX::Log::error("Profiles db is empty: user container path: %s", get_user()->get_film_luts_dir().c_str());
}

std::optional<common::profile::ProfileInfo> FilmProfileContext::film_at(int position) const {
    const auto id = ids_.at(position);
    if (!id) return std::nullopt;

    // A position is the film's number in the catalogue, unless another instance's download has renumbered the films
    // or one before it could not be read and has no option.
    const auto& catalogue = get_user()->get_film_profile_storage();
    // Example: of films A, B, C and D, B has no option, so D sits at position 2. Number 2 in the
    // catalogue is C, the ids differ, and D is then fetched by its id.
    auto film = catalogue.get_by_index(position, kAnyDbVersion);
    if (!film || film->id != *id) film = catalogue.get_by_id(*id, kAnyDbVersion);
    return film ? std::optional(*film) : std::nullopt;
}

}  // namespace vorlane::ofx
