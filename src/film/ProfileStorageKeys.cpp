/*
 * Keeps the profiles assigned to an instance, one for the instance as a whole and others at points
 * in time, and tells when they have fallen behind the profiles table. The assignments store
 * hashes, not records, so a getter reads the hash and resolves it with unsafe_get_by_hash on the
 * same connection; it gives the highest current revision, which may be newer than the one
 * assigned. Setters delete before they store, as no unique index covers these rows.
 * need_keys_update compares the updated_at stamps, and make_keys_updated moves those of the
 * assignments forward.
 */
#include <optional>

#include "core/Time.h"
#include "film/ProfileStorage.h"
#include "film/Tables.h"

namespace vorlane::platform::film {
namespace {

using namespace common::profile;

constexpr double kKeysPerUnit = 10000.0;

/// Two operations log under this name, without the file's.
constexpr char kClassName[] = "film::ProfileStorage";

// The product is cut, not rounded: 1.5 gives 15000 and 0.00019 gives 1. A NaN fails the
// comparisons and is refused like a negative or too large value; the bound of 2^64 keeps the cast
// defined.
nonstd::expected<uint64_t, Error> time_key(double time) {
    const double key = time * kKeysPerUnit;
    if (key >= 0 && key < 0x1p64) return static_cast<uint64_t>(key);
    return nonstd::make_unexpected(Error(CommonError::OUT_OF_RANGE, "Profile time is out of range"));
}

// The rows text is a table name, with a WHERE clause if wanted, and values fill its marks. The
// result is empty if no row matches.
std::optional<int64_t> last_update(Database& storage, const std::string& rows, const std::vector<Value>& values = {}) {
    const auto newest = storage.execute("SELECT updated_at FROM " + rows + " ORDER BY updated_at DESC LIMIT 1", values);
    if (newest.empty()) return std::nullopt;
    return newest[0][0].integer;
}

}  // namespace

Error ProfileStorage::set_for(int32_t instance, const ProfileInfo& profile) {
    return catalogue_.write(Report::in_full, [&](Database& storage) {
        storage.execute("DELETE FROM instance WHERE instance_id = ?", {instance});
        storage.store(ProfileInstance{instance, profile.get_hash()}.row());
    });
}

ProfileStorage::Lookup ProfileStorage::get_for(int32_t instance) const {
    return catalogue_.query<ProfileInfo>(Report::as_unknown, [&](Database& storage) -> Lookup {
        const auto rows = storage.execute("SELECT hash FROM instance WHERE instance_id = ?", {instance});
        if (rows.empty()) return not_found(kNotFound);
        return unsafe_get_by_hash(storage, rows[0][0].integer, kAnyDbVersion);
    });
}

Error ProfileStorage::delete_for(int32_t instance) {
    return catalogue_.write(Report::in_full, [&](Database& storage) {
        storage.execute("DELETE FROM instance WHERE instance_id = ?", {instance});
    });
}

Error ProfileStorage::set_at(int32_t instance, double time, const ProfileInfo& profile) {
    // Checked before the time, so a read-only storage reports that refusal even for a bad time.
    if (Error refusal = catalogue_.check_writable()) return refusal;
    const auto key = time_key(time);
    if (!key) return key.error();
    return catalogue_.write(Report::in_full, [&](Database& storage) {
        storage.execute("DELETE FROM time_keys WHERE instance_id = ? AND time = ?", {instance, *key});
        storage.store(ProfileTimeKeys{instance, profile.get_hash(), *key}.row());
    });
}

ProfileStorage::Lookup ProfileStorage::get_at(int32_t instance, double time) const {
    const auto key = time_key(time);
    if (!key) return nonstd::make_unexpected(key.error());
    return catalogue_.query<ProfileInfo>(Report::in_full, [&](Database& storage) -> Lookup {
        // Matches the exact key, with no search for the nearest time.
        const auto rows =
            storage.execute("SELECT hash FROM time_keys WHERE instance_id = ? AND time = ?", {instance, *key});
        if (rows.empty()) return not_found("Profile has not been found...");
        return unsafe_get_by_hash(storage, rows[0][0].integer, kAnyDbVersion);
    });
}

std::vector<double> ProfileStorage::get_keys(int32_t instance) const {
    std::vector<double> times;
    catalogue_.read(Report::never, [&](Database& storage) {
        for (const Cells& row : storage.execute("SELECT time FROM time_keys WHERE instance_id = ?", {instance})) {
            // SQLite's integers are signed, so the unsigned cast restores a key of 2^63 or more
            // before the division; 15000 becomes 1.5.
            times.push_back(static_cast<double>(static_cast<uint64_t>(row[0].integer)) / kKeysPerUnit);
        }
    });
    return times;
}

Error ProfileStorage::delete_keys(int32_t instance) {
    return catalogue_.write({Report::in_full, kClassName}, [&](Database& storage) {
        storage.execute("DELETE FROM time_keys WHERE instance_id = ?", {instance});
    });
}

int64_t ProfileStorage::get_last_update() const {
    std::optional<int64_t> written;
    catalogue_.read(Report::never, [&](Database& storage) { written = last_update(storage, "profiles"); });
    // A failed read also leaves the value empty and so gives the present time.
    return written.value_or(time::now_utc());
}

bool ProfileStorage::need_keys_update(int32_t instance) const {
    bool is_behind = false;
    catalogue_.read(Report::never, [&](Database& storage) {
        const auto written = last_update(storage, "profiles");
        const auto assigned = last_update(storage, "instance WHERE instance_id = ?", {instance});
        // Without a profile or an assignment to the whole instance the answer is false, whatever
        // time keys exist.
        if (!written || !assigned) return;
        // With a profile written at 200, an assignment at 250 and the newest time key at 150, the
        // keys are behind. Without time keys the fallback compares the value with itself, which
        // gives false.
        is_behind = *written > *assigned ||
                    *written > last_update(storage, "time_keys WHERE instance_id = ?", {instance}).value_or(*written);
    });
    return is_behind;
}

Error ProfileStorage::make_keys_updated(int32_t instance) {
    return catalogue_.write({Report::in_full, kClassName}, [&](Database& storage) {
        storage.execute("UPDATE time_keys SET updated_at = ? WHERE instance_id = ?", {time::now_utc(), instance});
        storage.execute("UPDATE instance SET updated_at = ? WHERE instance_id = ?", {time::now_utc(), instance});
    });
}

}  // namespace vorlane::platform::film
