/*
 * Keeps the strings of `CLutFile` references in one process-wide `profile_strings` and leaves only
 * their hashes in the reference. Setters go through `remember`, which stores the text and returns
 * its key; getters go through `recall`, which looks the key up. One mutex guards all three maps.
 */
#include "state/CLutFile.h"

#include <map>
#include <mutex>

#include "core/Hash.h"
#include "core/Singleton.h"
#include "profile/ProfileInfoProtocol.h"

namespace vorlane::state {
namespace {

/// Never pruned: any copy of a state may still hold a hash.
struct profile_strings {
    using Map = std::map<uint64_t, std::string>;

    Map _profile_id_map;
    Map _profile_path_map;
    Map _profile_cache_dir_map;
    std::mutex _profile_map_mutex;
};

using Table = profile_strings::Map profile_strings::*;

// `table` is a pointer to member that selects one of the maps. Hashing needs no shared state and
// is done before the lock; storing the same text again leaves a single entry.
uint64_t remember(Table table, const std::string& text) {
    const uint64_t key = hash(text);
    auto& strings = Singleton<profile_strings>::Instance();
    const std::scoped_lock lock(strings._profile_map_mutex);
    (strings.*table)[key] = text;
    return key;
}

// Returns a copy, made while the lock is held. The getters are `noexcept`, so a failure to lock or
// allocate ends as an empty string here and not in `std::terminate`.
std::string recall(Table table, uint64_t key) noexcept try {
    auto& strings = Singleton<profile_strings>::Instance();
    const std::scoped_lock lock(strings._profile_map_mutex);
    // `find` adds nothing for an unknown key, as `operator[]` would.
    const auto found = (strings.*table).find(key);
    return found == (strings.*table).end() ? std::string() : found->second;
} catch (const std::exception&) {
    return {};
}

}  // namespace

void CLutFile::set(const network::ProfileInfoProtocol& profile) { set(profile.id, profile.local_path); }

// Changes the two hashes only; the cache folder and the flags keep their values.
void CLutFile::set(const std::string& id, const std::string& path) {
    set_id(id);
    path_hash = remember(&profile_strings::_profile_path_map, path);
}

void CLutFile::set_id(const std::string& id) { id_hash = remember(&profile_strings::_profile_id_map, id); }

void CLutFile::set_cache_dir(const std::string& dir) {
    cache_dir_hash = remember(&profile_strings::_profile_cache_dir_map, dir);
}

std::string CLutFile::get_id() const noexcept { return recall(&profile_strings::_profile_id_map, id_hash); }

std::string CLutFile::get_path() const noexcept { return recall(&profile_strings::_profile_path_map, path_hash); }

std::string CLutFile::get_cache_dir() const noexcept {
    return recall(&profile_strings::_profile_cache_dir_map, cache_dir_hash);
}

}  // namespace vorlane::state
