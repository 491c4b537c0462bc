/*
 * Copies camera records into table objects, turns those into database rows, and declares the
 * schema that the rows need. A setter fills the columns and the stored form together, so that they
 * agree; `row` then pairs column names with values. `schema` calls the same `row` methods on
 * default tables, so a column added there reaches the schema as well.
 */
#include "camera/Tables.h"

#include "core/Time.h"
#include "profile/Catalogue.h"
#include "profile/StoredForm.h"

namespace vorlane::platform::camera {
namespace {

using namespace common::profile;

// `is_published` is left alone, so a row object that is given a new record keeps its flag. The
// time is that of this call, not one taken from the record.
void set_record(ReferenceTable& row, const auto& record) {
    row.id = record.id;
    row.name = record.name;
    row.updated_at = time::now_utc();
    row.data = to_stored_form(record);
}

// Vendors pass null, which omits the column. An empty identifier still yields it, and `schema`
// relies on that: its default models and formats have an empty `vendor_id`, yet their indexes need
// the column.
Row reference_row(const char* table, const ReferenceTable& fields, const std::string* vendor_id) {
    Row row{table, {{"id", fields.id, {}, Column::Key::primary}, {"name", fields.name}}};
    if (vendor_id) row.columns.push_back({"vendor_id", *vendor_id});
    row.columns.push_back({"is_published", fields.is_published, 0});
    row.columns.push_back({"updated_at", fields.updated_at, time::now_utc()});
    row.columns.push_back({"data", fields.data});
    return row;
}

}  // namespace

void VendorTable::set_vendor(const vorlane::camera::Vendor& vendor) { set_record(*this, vendor); }

void ModelTable::set_model(const vorlane::camera::Model& model) {
    set_record(*this, model);
    vendor_id = model.vendor_id;
}

void FormatTable::set_format(const vorlane::camera::Format& format) {
    set_record(*this, format);
    vendor_id = format.vendor_id;
}

Row VendorTable::row() const { return reference_row("vendors", *this, nullptr); }
Row ModelTable::row() const { return reference_row("models", *this, &vendor_id); }
Row FormatTable::row() const { return reference_row("formats", *this, &vendor_id); }

// Computed from the record on each call, so the hash and the stored form follow the latest
// `set_profile`.
Row ProfileTable::row() const {
    return {"profiles",
            {
                {"id", profile_.id, {}, Column::Key::primary},
                {"hash", profile_.get_hash(), 0},
                {"caption", profile_.caption},
                {"is_published", profile_.is_published, 0},
                {"is_video_enabled", profile_.is_video_enabled, 0},
                {"is_photo_enabled", profile_.is_photo_enabled, 0},
                {"db_version", kDbVersion, 0},
                {"updated_at", profile_.updated_at, time::now_utc()},
                {"vendor_id", profile_.vendor_id},
                {"model_id", profile_.model_id},
                {"format_id", profile_.format_id},
                {"revision", profile_.revision},
                {"data", to_stored_form(profile_)},
            }};
}

// The unique index allows one profile for a vendor, model and format together. The revision is no
// part of it: revisions 1 and 2 for the same three identifiers collide even under different ids.
Schema schema() {
    return {{VendorTable().row(), ModelTable().row(), FormatTable().row(), ProfileTable().row()},
            {
                {"idx_vendor_name", "vendors", {"name"}},
                {"idx_model_name", "models", {"name"}},
                {"idx_model_vendor_id", "models", {"vendor_id"}},
                {"idx_format_name", "formats", {"name"}},
                {"idx_format_vendor_id", "formats", {"vendor_id"}},
                {"idx_profile_id", "profiles", {"vendor_id", "model_id", "format_id"}, /*unique=*/true},
                {"idx_profile_caption", "profiles", {"caption"}},
                {"idx_profiles_table_hash", "profiles", {"hash"}},
            }};
}

}  // namespace vorlane::platform::camera
