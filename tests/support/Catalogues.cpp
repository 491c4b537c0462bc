/*
 * Fills the film, print and camera catalogues that a test's user reads. The constructor prepares
 * the folder and the three databases before it makes the user, and each add method turns a Profile
 * into a record and puts it into that user's storage. Film and print share one path, while a
 * camera profile also needs its vendor and model rows. Failures reported by a storage become
 * exceptions.
 */
#include "support/Catalogues.h"

#include <filesystem>
#include <stdexcept>

#include "camera/Tables.h"
#include "film/Tables.h"
#include "support/Files.h"

namespace vorlane::test {
namespace {

void check(const Error& error) {
    if (error) throw std::runtime_error(error.message());
}

// Fills the fields that film, print and camera records share. A profile with only the id "stock"
// gets the caption "stock" and the default path. The empty file is written only if nothing is
// there, so a LUT that a test put there earlier keeps its content.
template <class Record>
Record make_record(const Profile& profile, const std::string& default_path) {
    if (profile.lut_path.empty() && !std::filesystem::exists(default_path)) write_file(default_path, "");
    Record record;
    record.id = profile.id;
    record.caption = profile.caption.empty() ? profile.id : profile.caption;
    record.local_path = profile.lut_path.empty() ? default_path : profile.lut_path;
    record.revision = 1;
    record.is_published = true;
    return record;
}

common::profile::ProfileInfo add_to(platform::film::ProfileStorage& storage, const Profile& profile,
                                    const std::string& default_path) {
    const auto record = make_record<common::profile::ProfileInfo>(profile, default_path);
    check(storage.add(record, true));
    return record;
}

}  // namespace

Catalogues::Catalogues(const std::string& app_id) {
    // This temporary user only tells where the storage folder is, which has to exist before the
    // databases can be made in it.
    const std::string dir = platform::UserHolder(app_id, {}, platform::User::all_writable).get_storage_dir() + "/";
    std::filesystem::create_directories(dir);
    // A storage makes its tables once in a process, but every test starts with an empty folder.
    sync_schema(dir + platform::camera::kDatabaseName, platform::camera::schema());
    sync_schema(dir + platform::film::kDatabaseName, common::profile::profiles_schema());
    sync_schema(dir + platform::print::kDatabaseName, common::profile::profiles_schema());
    // Made last, so that the user finds the folder and the tables in place.
    user_ = std::make_shared<platform::User>(app_id, platform::User::all_writable);
}

common::profile::ProfileInfo Catalogues::add_film(const Profile& profile) {
    return add_to(user_->get_film_profile_storage(), profile, user_->get_film_lut_path(profile.id));
}

common::profile::ProfileInfo Catalogues::add_print(const Profile& profile) {
    return add_to(user_->get_print_profile_storage(), profile, user_->get_print_lut_path(profile.id));
}

camera::ProfileInfo Catalogues::add_camera(const Profile& profile) {
    auto record = make_record<camera::ProfileInfo>(profile, user_->get_camera_lut_path(profile.id));
    record.vendor_id = profile.vendor;
    record.model_id = profile.model;
    record.format_id = profile.id;  // a model has one profile for each format

    camera::Vendor vendor;
    // One string serves as identifier, name and caption, so a test can look for any of them by the
    // same text.
    vendor.id = vendor.name = vendor.caption = profile.vendor;
    platform::camera::VendorTable vendor_table;
    vendor_table.set_vendor(vendor);
    camera::Model model;
    model.id = model.name = model.caption = profile.model;
    model.vendor_id = profile.vendor;

    // Written directly, since `update_references` would replace the vendors and models of earlier calls.
    common::profile::Database database(user_->get_storage_dir() + "/" + platform::camera::kDatabaseName);
    // REPLACE lets a second profile of the same vendor and model store these rows again without a
    // conflict.
    database.store(vendor_table.row(), "REPLACE");
    database.store(platform::camera::ModelTable(model).row(), "REPLACE");
    check(user_->get_camera_profile_storage().add(record, true));
    return record;
}

}  // namespace vorlane::test
