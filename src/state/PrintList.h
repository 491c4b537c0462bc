#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "film/ProfileStorage.h"

namespace vorlane::Settings::Main::Print {

/// An option of the print selector, with the switches that choosing it sets.
struct PrintProfile {
    std::string id;
    std::string caption;
    std::string file = {};  ///< the LUT file; empty when there is none
    uint64_t hash = 0;      ///< of `id`
    bool no_lut = false;
    bool compensate_paper = false;
    bool normalize = false;
    bool white_point = false;  ///< "Target White" applies
    bool cineon_print_space = false;
};

/// The built-in print media and those of the user's catalogue. The process has one, reached through `Singleton`;
/// pages use `refresh`, the only operation that takes the lock.
class film_print_list {
public:
    struct Refreshed {
        std::vector<PrintProfile> list;
        size_t added = 0;  ///< the profiles that the catalogue gave this time
    };

    film_print_list();
    /// The `file` of a built-in entry is a name in the bundle's Contents/Resources/mlut.
    explicit film_print_list(std::vector<PrintProfile> built_in);

    /// Rebuilds the list, unless the catalogue lists nothing, and returns a copy.
    Refreshed refresh(const platform::print::ProfileStorage& catalogue);

    /// Goes back to the built-in entries, without those whose file cannot be read.
    void reload();

    /// Puts the profile before the last entry.
    void add(const common::profile::ProfileInfo& profile);

    const std::vector<PrintProfile>& get_list() const { return list_; }

private:
    std::vector<PrintProfile> built_in_;
    std::vector<PrintProfile> list_;
    std::mutex refresh_mutex_;
};

}  // namespace vorlane::Settings::Main::Print
