/*
 * Opens a catalogue and answers lookups in its profiles table. The public methods hand a lambda to
 * catalogue_, which passes it a connection. Lookups of a record meet in find, which adds is_actual
 * = 1 to the caller's condition, takes one row and rebuilds the profile from the data column. A
 * lookup by identifier becomes one by hash, where the highest current revision wins. The order of
 * get_all, by identifier and revision, also decides the positions that get_index and get_by_index
 * work with.
 */
#include "film/ProfileStorage.h"

#include "film/Tables.h"
#include "profile/StoredForm.h"

namespace vorlane::platform::film {

using namespace common::profile;

ProfileStorage::ProfileStorage(const std::string& dir, bool read_only)
    : ProfileStorage(dir, kDatabaseName, read_only) {}

ProfileStorage::ProfileStorage(const std::string& dir, const std::string& name, bool read_only)
    : catalogue_("ProfileStorage[" + name + "]", dir, name, read_only, get_profiles_storage) {
    // Runs last, because it writes through catalogue_, which must exist by then.
    if (!read_only) check_profiles();
}

std::vector<std::string> ProfileStorage::get_ids(int32_t min_db_version) const {
    std::vector<std::string> ids;
    catalogue_.read(Report::as_unknown, [&](Database& storage) {
        for (const Cells& row : get_all(storage, min_db_version)) ids.push_back(row[1].bytes);
    });
    return ids;
}

int32_t ProfileStorage::get_index(const ProfileInfo& profile) const {
    int32_t position = -1;
    // The hash is bound first and the test mode second, as the mark inside kIsListed sits in the
    // ORDER BY here; in get_all it comes first.
    catalogue_.read(Report::never, [&](Database& storage) {
        // Of several revisions, one outside the list holds a position that is by now another profile's.
        const auto rows =
            storage.execute("SELECT ordered_index FROM profiles WHERE hash = ? AND is_actual = 1 ORDER BY " +
                                std::string(kIsListed) + " DESC LIMIT 1",
                            {profile.get_hash(), is_test_mode()});
        if (!rows.empty()) position = static_cast<int32_t>(rows[0][0].integer);
    });
    return position;
}

ProfileStorage::Lookup ProfileStorage::get_by_index(int32_t ordered_index, int32_t min_db_version) const {
    // If a listed row and an unlisted one both hold position 3, kIsListed gives 1 and 0, and DESC
    // puts the listed row on top.
    return catalogue_.query<ProfileInfo>(Report::in_full, [&](Database& storage) {
        // Rows outside the list keep their old positions, so they must give way to the row that holds it now.
        return find(storage, "ordered_index = ? AND db_version >= ? ORDER BY " + std::string(kIsListed) + " DESC",
                    {ordered_index, min_db_version, is_test_mode()});
    });
}

ProfileStorage::Lookup ProfileStorage::get_by_hash(uint64_t hash, int32_t min_db_version) const {
    return catalogue_.query<ProfileInfo>(
        Report::in_full, [&](Database& storage) { return unsafe_get_by_hash(storage, hash, min_db_version); });
}

ProfileStorage::Lookup ProfileStorage::get_by_id(const std::string& id, int32_t min_db_version) const {
    return get_by_hash(ProfileInfo::get_hash(id), min_db_version);
}

std::vector<Cells> ProfileStorage::get_all(Database& storage, int32_t min_db_version) {
    return storage.execute(R"(SELECT "index", id FROM profiles WHERE )" + std::string(kIsListed) +
                               " AND db_version >= ? ORDER BY id, revision" + within_row_bound(),
                           {is_test_mode(), min_db_version});
}

ProfileStorage::Lookup ProfileStorage::unsafe_get_by_hash(Database& storage, uint64_t hash,
                                                          int32_t min_db_version) const {
    return find(storage, "hash = ? AND db_version >= ? ORDER BY revision DESC", {hash, min_db_version});
}

// The clauses may end in an ORDER BY, since LIMIT 1 is put after them, so their order picks the
// row. The values must follow the marks from left to right.
ProfileStorage::Lookup ProfileStorage::find(Database& storage, const std::string& clauses,
                                            const std::vector<Value>& values) const {
    // Stays in place when the query succeeds but matches nothing; a failure returns its own error
    // instead.
    Lookup found = not_found(kNotFound);
    const Error error = catalogue_.attempt(Report::in_full, [&] {
        const auto rows =
            storage.execute("SELECT data FROM profiles WHERE is_actual = 1 AND " + clauses + " LIMIT 1", values);
        if (!rows.empty()) found = from_stored_form<ProfileInfo>(rows[0][0].bytes);
    });
    if (error) return nonstd::make_unexpected(error);
    return found;
}

}  // namespace vorlane::platform::film
