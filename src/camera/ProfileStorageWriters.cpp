/*
 * Changes the camera tables and keeps the publication flags of vendors, models and formats in step
 * with the profiles. Each change runs as a function handed to the catalogue, first altering the
 * rows and then deriving the flags from what the profiles now say. The flag updates reuse the
 * connection they are given, so they see the rows just written.
 */
#include "camera/ProfileStorage.h"
#include "camera/Tables.h"

namespace vorlane::platform::camera {
namespace {

using namespace common::profile;

/// The values that `column` has among the profiles in a state of publication, limited to `id` unless that is empty.
std::vector<Cells> referenced(Database& storage, const std::string& column, const std::string& id, bool published,
                              bool test_mode, const std::string& further_condition = {}) {
    // An empty identifier makes the second bracket true for every row. In test mode the first
    // bracket is true as well, so profiles count in either state. The column name is joined into
    // the text and must come from the code.
    return storage.execute("SELECT DISTINCT " + column + " FROM profiles WHERE (is_published = ? OR ?) AND (? OR " +
                               column + " = ?)" + further_condition,
                           {published, test_mode, id.empty(), id});
}

}  // namespace

void ProfileStorage::repair_hashes() {
    catalogue_.write(Report::with_path, [](Database& storage) {
        // Rows of a newer version than this code knows are left alone.
        const auto rows = storage.execute("SELECT id FROM profiles WHERE hash = 0 AND db_version <= ?", {kDbVersion});
        for (const Cells& row : rows) {
            const std::string& id = row[0].bytes;
            storage.execute("UPDATE profiles SET hash = ? WHERE id = ?", {ProfileInfo::get_hash(id), id});
        }
    });
}

Error ProfileStorage::add(const ProfileInfo& profile, bool /*force*/) {
    return catalogue_.write(Report::if_unknown, [&](Database& storage) {
        // The profile must be stored before the flags are worked out, because they are read back
        // from the profiles table.
        storage.store(ProfileTable(profile).row(), "REPLACE");
        // True comes last: one published profile is enough to show its vendor and its model.
        for (const bool published : {false, true}) update_is_published_vendors(storage, published, profile.vendor_id);
        // If a model's only profile is unpublished, the first pass clears the flag and the second
        // finds nothing to set. With a published one beside it, the second pass sets the flag
        // again.
        for (const bool published : {false, true}) update_is_published_models(storage, published, profile.model_id);
    });
}

Error ProfileStorage::update_references(const vorlane::camera::References& references) {
    return catalogue_.write(Report::if_unknown, [&](Database& storage) {
        for (const char* table : {"vendors", "models", "formats"}) storage.execute("DELETE FROM " + identifier(table));

        // Of entries that clash on a unique key the first is kept, and the later ones are skipped
        // without failing the whole update.
        const auto store_first = [&](const auto& table) { storage.store(table.row(), "INSERT OR IGNORE"); };
        for (const auto& vendor : references.camera_vendors) {
            VendorTable table;
            table.set_vendor(vendor);
            store_first(table);
        }
        for (const auto& model : references.camera_models) store_first(ModelTable(model));
        for (const auto& format : references.camera_formats) store_first(FormatTable(format));

        // This has to wait until the formats are filled again: against an empty table NOT IN holds
        // for every profile, and all would be unpublished. It also has to precede the two calls
        // below, which read the flag it changes.
        storage.execute("UPDATE profiles SET is_published = 0 WHERE format_id NOT IN (SELECT id FROM formats)");
        update_is_published_vendors(storage, true, {});
        update_is_published_models(storage, true, {});
    });
}

bool ProfileStorage::update_is_published_vendors(Database& storage, bool published, const std::string& vendor_id) {
    if (catalogue_.check_writable()) return false;
    std::vector<Cells> vendors;
    catalogue_.attempt(Report::in_full, [&] {
        vendors = referenced(storage, "vendor_id", vendor_id, published, test_mode_, " AND is_video_enabled = 1");
        for (const Cells& vendor : vendors) {
            storage.execute("UPDATE vendors SET is_published = ? WHERE id = ?", {published, vendor[0].bytes});
            // Formats follow their vendor, not their own profiles, so one that no profile uses is
            // shown along with the rest.
            storage.execute("UPDATE formats SET is_published = ? WHERE vendor_id = ?", {published, vendor[0].bytes});
        }
    });
    // This tells whether profiles matched, not whether a vendor row changed: a profile naming a
    // vendor that is not in the table still gives false.
    return vendors.empty();
}

bool ProfileStorage::update_is_published_models(Database& storage, bool published, const std::string& model_id) {
    if (catalogue_.check_writable()) return false;
    std::vector<Cells> models;
    catalogue_.attempt(Report::in_full, [&] {
        // Unlike for vendors, a profile that is not enabled for video counts here too.
        models = referenced(storage, "model_id", model_id, published, test_mode_);
        for (const Cells& model : models) {
            storage.execute("UPDATE models SET is_published = ? WHERE id = ?", {published, model[0].bytes});
        }
    });
    return models.empty();
}

}  // namespace vorlane::platform::camera
