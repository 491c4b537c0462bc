#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "camera/Records.h"
#include "core/Error.h"
#include "profile/Catalogue.h"

namespace vorlane::platform::camera {

/// The camera catalogue. Any thread may call it, and it throws nothing: a list that cannot be read is empty and
/// logged, a lookup gives error 502 (no such profile) or 400. It shows only what is published, or everything when
/// it was made in test mode.
class ProfileStorage {
public:
    using ProfileInfo = vorlane::camera::ProfileInfo;
    using Lookup = nonstd::expected<ProfileInfo, Error>;

    /// A writable storage brings the schema up to date and fills in missing hashes.
    ProfileStorage(const std::string& dir, bool read_only);

    /// By name.
    std::vector<vorlane::camera::Vendor> get_vendors() const;
    std::vector<vorlane::camera::Model> get_models(const std::string& vendor_id) const;

    /// The profiles for video, by caption.
    std::vector<std::string> get_ids() const;
    std::vector<ProfileInfo> get_list(const std::string& vendor_id, const std::string& model_id,
                                      int32_t min_db_version) const;

    Lookup get_by_hash(uint64_t hash, int32_t min_db_version) const;
    Lookup get_by_id(const std::string& id, int32_t min_db_version) const;
    Lookup get_by_format_id(const std::string& format_id, int32_t min_db_version) const;

    /// Replaces the profiles with the same identifier or the same vendor, model and format, whatever their revision;
    /// so there is nothing for the flag to force.
    Error add(const ProfileInfo& profile, bool force);

    /// Replaces all vendors, models and formats. A profile whose format has gone stays, unpublished.
    Error update_references(const vorlane::camera::References& references);

    using Database = common::profile::Database;

    /// Gives `published` to each vendor (with its formats) or model that has a profile in that state. An empty
    /// identifier stands for all. They run on the caller's connection, within its transaction and under its lock.
    /// True when no profile matched; false, and nothing written, in a read-only storage. A failure is only logged.
    bool update_is_published_vendors(Database& storage, bool published, const std::string& vendor_id);
    bool update_is_published_models(Database& storage, bool published, const std::string& model_id);

private:
    void repair_hashes();
    Lookup find(const std::string& column, const common::profile::Value& key, int32_t min_db_version,
                const char* not_found_text) const;

    common::profile::Catalogue catalogue_;
    bool test_mode_;
};

}  // namespace vorlane::platform::camera
