/*
 * Adds profiles and maintains which rows are current and where they stand in the list. An add
 * checks that the storage is writable, then in one transaction either skips a profile whose stored
 * row is as good or replaces its revisions up to the new one and renumbers the list. The
 * constructor of a writable storage runs check_profiles, which passes the rows to check_row to
 * test their LUT files and then numbers the list again.
 */
#include <unistd.h>

#include "core/Files.h"
#include "core/Log.h"
#include "film/ProfileStorage.h"
#include "film/Tables.h"
#include "lutxmp/MLutXmp.h"

namespace vorlane::platform::film {
namespace {

using namespace common::profile;

/// Whether the newest current row of the profile makes writing it again pointless.
bool is_actual(Database& storage, const ProfileInfo& profile) {
    const auto rows = storage.execute(
        "SELECT revision >= ? AND db_version >= ? AND is_published = ? FROM profiles "
        "WHERE hash = ? AND is_actual = 1 ORDER BY revision DESC LIMIT 1",
        {profile.revision, kDbVersion, profile.is_published, profile.get_hash()});
    // All three comparisons must hold: a stored revision 3 satisfies a new revision 2, but a
    // change of is_published alone leads to a write.
    return !rows.empty() && rows[0][0].integer;
}

}  // namespace

Error ProfileStorage::add(const ProfileInfo& profile, bool force) {
    return catalogue_.locked([&] { return unsafe_add(profile, force); });
}

Error ProfileStorage::unsafe_add(const ProfileInfo& profile, bool force) {
    // Before the connection, which would make a missing file.
    if (Error refusal = catalogue_.check_writable()) return refusal;
    Error result;
    const Error failure_to_open = catalogue_.unsafe_read(
        Report::in_full, [&](Database& storage) { result = unsafe_add(storage, profile, force); });
    return failure_to_open ? failure_to_open : result;
}

Error ProfileStorage::unsafe_add(Database& storage, const ProfileInfo& profile, bool force) {
    if (Error refusal = catalogue_.check_writable()) return refusal;
    return catalogue_.attempt(Report::in_full, [&] {
        bool skipped = false;
        storage.transact([&] {
            skipped = !force && is_actual(storage, profile);
            if (skipped) return;
            // With revisions 1, 2 and 4 stored, adding 3 removes 1 and 2 and keeps 4. An equal
            // revision must go too, or the unique index on id and revision would refuse the new
            // row.
            storage.execute("DELETE FROM profiles WHERE id = ? AND revision <= ?", {profile.id, profile.revision});
            storage.store(ProfilesTable{profile}.row());
            // The new row starts at position 0, and its identifier may shift those after it.
            renumber(storage);
        });
        log::print(" **** %s profile %s is %s", catalogue_.owner().c_str(), profile.id.c_str(),
                   skipped ? "actual" : "updated");
    });
}

void ProfileStorage::renumber(Database& storage) {
    int32_t position = 0;
    for (const Cells& row : get_all(storage, kAnyDbVersion)) {
        storage.execute(R"(UPDATE profiles SET ordered_index = ? WHERE "index" = ?)", {position++, row[0].integer});
    }
}

void ProfileStorage::check_profiles() {
    bool is_empty = false;
    catalogue_.write(Report::with_path, [&](Database& storage) {
        const auto rows =
            storage.execute(R"(SELECT "index", hash FROM profiles ORDER BY id, revision)" + within_row_bound());
        is_empty = rows.empty();
        for (const Cells& row : rows) check_row(storage, row[0].integer, row[1].integer);
    });
    // Waits for the first pass, because is_actual decides which rows are in the list.
    if (!is_empty) catalogue_.write(Report::with_path, renumber);
}

void ProfileStorage::check_row(Database& storage, int64_t index, uint64_t hash) {
    Lookup profile = unsafe_get_by_hash(storage, hash, kAnyDbVersion);
    const bool is_current = profile && !platform::access(profile->local_path, R_OK);
    storage.execute(R"(UPDATE profiles SET is_actual = ? WHERE "index" = ?)", {is_current, index});
    // The first test guards the second, as profile may hold no value.
    if (!is_current || profile->expand_mode >= 0) return;

    const auto file = MLutXmp::Open(profile->local_path);
    if (!file) return;
    profile->expand_mode = file->get_expand_mode();
    profile->expand_impact = file->get_expand_impact();
    // Forced, as the stored row has this very revision and could pass for actual. This overload
    // stays on the connection and under the lock that check_profiles already has.
    unsafe_add(storage, *profile, /*force=*/true);
}

}  // namespace vorlane::platform::film
