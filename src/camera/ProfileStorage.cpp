/*
 * Answers questions about vendors, models and profiles from the database. The queries share one
 * opening, which filters by publication, and add their own conditions to it. Lists and single
 * lookups then run through the catalogue, which hands them a connection, and the records are
 * decoded from the data column.
 */
#include "camera/ProfileStorage.h"

#include "camera/Tables.h"
#include "profile/StoredForm.h"

namespace vorlane::platform::camera {
namespace {

using namespace common::profile;
using vorlane::camera::Model;
using vorlane::camera::Vendor;

constexpr char kOwner[] = "camera::ProfileStorage";

Database get_profiles_storage(const std::string& path, bool read_only) {
    // A writable storage has its schema synchronised before the database is opened below. A
    // read-only one is opened as it stands.
    if (!read_only) sync_once(path, kOwner, [&] { sync_schema(path, schema()); });
    return Database(path);
}

/// The start of a query for records. Its mark takes the test mode.
std::string published(const std::string& table) {
    // The brackets keep the OR apart from the conditions that callers append. Without them AND
    // would bind first, and a published row would pass whatever its vendor. As this mark is the
    // first in the query, test_mode_ must be the first value bound.
    return "SELECT data FROM " + table + " WHERE (is_published = 1 OR ?)";
}

template <class Record>
std::vector<Record> list(const Catalogue& catalogue, const std::string& query, const std::vector<Value>& values) {
    std::vector<Record> records;
    const Error error = catalogue.read(Report::in_full, [&](Database& storage) {
        for (const Cells& row : storage.execute(query + within_row_bound(), values)) {
            records.push_back(from_stored_form<Record>(row[0].bytes));
        }
    });
    // The error may come after some rows were decoded. Dropping those gives the caller either the
    // whole result or an empty list, not a part that looks complete.
    if (error) records.clear();
    return records;
}

}  // namespace

// The test mode is read once, here, and holds for the life of the object.
ProfileStorage::ProfileStorage(const std::string& dir, bool read_only)
    : catalogue_(kOwner, dir, kDatabaseName, read_only, get_profiles_storage), test_mode_(is_test_mode()) {
    // The catalogue is already set up at this point, and the repair writes through it. It matters
    // for get_by_id, which searches by hash: a row whose hash is still 0 would not be found by its
    // identifier.
    if (!read_only) repair_hashes();
}

std::vector<Vendor> ProfileStorage::get_vendors() const {
    return list<Vendor>(catalogue_, published("vendors") + " ORDER BY name", {test_mode_});
}

std::vector<Model> ProfileStorage::get_models(const std::string& vendor_id) const {
    return list<Model>(catalogue_, published("models") + " AND vendor_id = ? ORDER BY name", {test_mode_, vendor_id});
}

std::vector<std::string> ProfileStorage::get_ids() const {
    const std::string query = published("profiles") + " AND is_video_enabled = 1 ORDER BY caption";
    std::vector<std::string> ids;
    for (const ProfileInfo& profile : list<ProfileInfo>(catalogue_, query, {test_mode_})) ids.push_back(profile.id);
    return ids;
}

std::vector<ProfileStorage::ProfileInfo> ProfileStorage::get_list(const std::string& vendor_id,
                                                                  const std::string& model_id,
                                                                  int32_t min_db_version) const {
    const std::string query =
        published("profiles") +
        " AND vendor_id = ? AND model_id = ? AND is_video_enabled = 1 AND db_version >= ? ORDER BY caption";
    return list<ProfileInfo>(catalogue_, query, {test_mode_, vendor_id, model_id, min_db_version});
}

ProfileStorage::Lookup ProfileStorage::get_by_hash(uint64_t hash, int32_t min_db_version) const {
    return find("hash", hash, min_db_version, "Camera profile has not been found...");
}

ProfileStorage::Lookup ProfileStorage::get_by_id(const std::string& id, int32_t min_db_version) const {
    // The identifier is not compared as text, so the stored hash must come from the same function,
    // as it does in repair_hashes.
    return get_by_hash(ProfileInfo::get_hash(id), min_db_version);
}

ProfileStorage::Lookup ProfileStorage::get_by_format_id(const std::string& format_id, int32_t min_db_version) const {
    return find("format_id", format_id, min_db_version, "Canera profile has not been found...");
}

// The column name becomes part of the SQL text, so it must be a fixed name from the code, while
// the key is bound as a value.
ProfileStorage::Lookup ProfileStorage::find(const std::string& column, const Value& key, int32_t min_db_version,
                                            const char* not_found_text) const {
    const std::string query = published("profiles") + " AND " + column + " = ? AND db_version >= ? LIMIT 1";
    return catalogue_.query<ProfileInfo>(Report::if_unknown, [&](Database& storage) -> Lookup {
        const auto rows = storage.execute(query, {test_mode_, key, min_db_version});
        // Outside test mode an unpublished profile ends here too, as does one below the wanted
        // version; the caller cannot tell these from a missing one.
        if (rows.empty()) return not_found(not_found_text);
        return from_stored_form<ProfileInfo>(rows[0][0].bytes);
    });
}

}  // namespace vorlane::platform::camera
