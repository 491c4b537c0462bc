/*
 * Defines the catalogue's tables through the rows written to them and opens the database file. A
 * row() lists column names together with their values, so profiles_schema can take the tables'
 * shape from default-constructed records, and a column added to a row enters the schema too. For a
 * writable storage, get_profiles_storage applies that schema before it connects.
 */
#include "film/Tables.h"

#include "core/Log.h"
#include "core/Time.h"
#include "profile/Catalogue.h"
#include "profile/StoredForm.h"

namespace vorlane::common::profile {
namespace {

Column row_number() { return {"index", 0, {}, Column::Key::automatic}; }
// Taken when the row is built, so storing a profile again gives it a new stamp, which
// need_keys_update compares.
Column written_now() { return {"updated_at", time::now_utc()}; }

}  // namespace

// Position 0 is provisional until renumber runs, and a new row counts as current until check_row
// tests its file. The columns beside data must come from the same record, since queries filter by
// them without decoding data.
Row ProfilesTable::row() const {
    return {"profiles",
            {
                row_number(),
                {"ordered_index", 0},
                written_now(),
                {"id", profile.id},
                {"caption", profile.caption},
                {"hash", profile.get_hash()},
                {"revision", static_cast<uint16_t>(profile.revision)},
                {"is_actual", true, 1},
                {"data", to_stored_form(profile)},
                {"db_version", kDbVersion, 0},
                {"is_published", profile.is_published, 0},
                {"is_video_enabled", profile.is_video_enabled, 1},
                {"is_photo_enabled", profile.is_photo_enabled, 1},
                {"color_type", static_cast<int32_t>(profile.color_type), 0},
                {"film_type", static_cast<int32_t>(profile.film_type), 0},
            }};
}

Row ProfileInstance::row() const {
    return {"instance", {row_number(), {"instance_id", instance_id}, written_now(), {"hash", hash}}};
}

Row ProfileTimeKeys::row() const {
    return {"time_keys", {row_number(), {"instance_id", instance_id}, written_now(), {"hash", hash}, {"time", time}}};
}

// The unique index allows one row for an identifier and revision, so unsafe_add has to delete
// before it stores.
Schema profiles_schema() {
    return {{ProfilesTable().row(), ProfileTimeKeys().row(), ProfileInstance().row()},
            {
                {"idx_profiles_table_id", "profiles", {"id", "revision"}, /*unique=*/true},
                {"idx_profiles_table_ordered_index", "profiles", {"ordered_index"}},
                {"idx_profiles_table_hash", "profiles", {"hash"}},
                {"idx_profiles_table_db_version", "profiles", {"db_version"}},
                {"idx_profiles_actual", "profiles", {"hash", "is_actual", "db_version"}},
                {"idx_time_keys_time", "time_keys", {"instance_id", "time"}},
                {"idx_instance", "instance", {"index"}},
                {"idx_instance_hash", "instance", {"hash"}},
            }};
}

Database get_profiles_storage(const std::string& path, bool read_only) {
    if (!read_only) {
        sync_once(path, "ProfileStorage", [&] {
            log::print(" **** ProfileStorage sync schema: %s", path.c_str());
            sync_schema(path, profiles_schema());
        });
    }
    // The connection is made alike in both modes; unsafe_add and set_at ask check_writable before
    // they write.
    return Database(path);
}

}  // namespace vorlane::common::profile
