#pragma once

#include <cstdint>
#include <string>

#include "camera/Records.h"
#include "profile/Schema.h"

/// The tables of the camera catalogue. The profile downloader shares the file, so their columns are fixed. A row holds
/// its record in "data"; the other columns are copies to filter and sort by.
namespace vorlane::platform::camera {

constexpr char kDatabaseName[] = "camera_profile_1_2.db";

/// What the rows of vendors, models and formats have in common.
struct ReferenceTable {
    std::string id;
    std::string name;
    bool is_published = false;  ///< follows the profiles, not the record
    int64_t updated_at = 0;
    common::profile::Blob data;
};

struct VendorTable : ReferenceTable {
    void set_vendor(const vorlane::camera::Vendor& vendor);
    common::profile::Row row() const;
};

struct ModelTable : ReferenceTable {
    std::string vendor_id;

    explicit ModelTable(const vorlane::camera::Model& model = {}) { set_model(model); }
    void set_model(const vorlane::camera::Model& model);
    common::profile::Row row() const;
};

struct FormatTable : ReferenceTable {
    std::string vendor_id;

    explicit FormatTable(const vorlane::camera::Format& format = {}) { set_format(format); }
    void set_format(const vorlane::camera::Format& format);
    common::profile::Row row() const;
};

/// Every column follows from the record, so this keeps the record.
class ProfileTable {
public:
    explicit ProfileTable(const vorlane::camera::ProfileInfo& profile = {}) { set_profile(profile); }
    void set_profile(const vorlane::camera::ProfileInfo& profile) { profile_ = profile; }
    common::profile::Row row() const;

private:
    vorlane::camera::ProfileInfo profile_;
};

common::profile::Schema schema();

}  // namespace vorlane::platform::camera
