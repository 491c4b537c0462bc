/*
 * Builds the options of the print selector from fixed entries and the profiles of a catalogue.
 * `reload` makes `list_` anew from `built_in_`, `add` inserts one profile, and `refresh` runs both
 * under the mutex and returns a copy that later refreshes cannot change.
 */
#include "state/PrintList.h"

#include <unistd.h>

#include "core/Files.h"
#include "core/Installation.h"

namespace vorlane::Settings::Main::Print {

film_print_list::film_print_list()
    : film_print_list({
          {.id = "linear", .caption = "Linear", .no_lut = true, .normalize = true},
          {.id = "cineon:film-log",
           .caption = "Cineon Film Log",
           .no_lut = true,
           .compensate_paper = true,
           .cineon_print_space = true},
          {.id = "kodak:endura-glossy:paper", .caption = "Kodak Endura Glossy Paper", .no_lut = true},
      }) {}

film_print_list::film_print_list(std::vector<PrintProfile> built_in) : built_in_(std::move(built_in)) { reload(); }

film_print_list::Refreshed film_print_list::refresh(const platform::print::ProfileStorage& catalogue) {
    const std::scoped_lock lock(refresh_mutex_);
    const auto ids = catalogue.get_ids(-1);
    // With no identifiers the previous list stays, including catalogue entries added earlier, and
    // `added` is 0.
    if (!ids.empty()) reload();

    size_t added = 0;
    for (const auto& id : ids) {
        if (const auto profile = catalogue.get_by_id(id, -1)) {
            add(*profile);
            ++added;
        }
    }
    return {list_, added};
}

void film_print_list::reload() {
    list_.clear();
    // Taken by value, so `built_in_` keeps the bare file name; otherwise a second reload would put
    // the directory in front twice.
    for (PrintProfile entry : built_in_) {
        if (!entry.no_lut && !entry.file.empty()) {
            entry.file = get_installation_path() + "/Contents/Resources/mlut/" + entry.file;
            if (platform::access(entry.file, R_OK)) continue;
        }
        entry.hash = network::ProfileInfoProtocol::get_hash(entry.id);
        list_.push_back(std::move(entry));
    }
}

void film_print_list::add(const common::profile::ProfileInfo& profile) {
    const PrintProfile entry{.id = profile.id,
                             .caption = profile.caption,
                             .file = profile.local_path,
                             .hash = profile.get_hash(),
                             .compensate_paper = true,
                             .white_point = true};
    // Successive profiles keep their order: adding A, then B, to the three default entries gives
    // linear, cineon, A, B, endura. An empty list has no last entry to step back to.
    list_.insert(list_.empty() ? list_.end() : list_.end() - 1, entry);
}

}  // namespace vorlane::Settings::Main::Print
