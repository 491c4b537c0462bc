#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Error.h"
#include "film/ProfileInfo.h"
#include "profile/Catalogue.h"

namespace vorlane::platform::film {

constexpr char kDatabaseName[] = "film_profiles_1_2.db";

/// The film catalogue. Any thread may call it, and it throws nothing: a lookup gives error 502 (no such profile) or
/// 400. Only current rows count, those whose LUT file was there when a writable storage last looked. The profile list
/// is the current, published (in test mode: all) profiles for video, by identifier.
class ProfileStorage {
public:
    using ProfileInfo = common::profile::ProfileInfo;
    using Lookup = nonstd::expected<ProfileInfo, Error>;

    explicit ProfileStorage(const std::string& dir, bool read_only = true);
    /// A writable storage brings the schema up to date and checks which rows are current.
    ProfileStorage(const std::string& dir, const std::string& name, bool read_only);

    /// The profile list; empty when it cannot be read.
    std::vector<std::string> get_ids(int32_t min_db_version) const;

    /// The position that the profile was last given in the list, or -1.
    int32_t get_index(const ProfileInfo& profile) const;
    Lookup get_by_index(int32_t ordered_index, int32_t min_db_version) const;

    /// The highest revision, whether it is listed or not.
    Lookup get_by_hash(uint64_t hash, int32_t min_db_version) const;
    Lookup get_by_id(const std::string& id, int32_t min_db_version) const;

    using Database = common::profile::Database;

    /// Stores the profile in place of its revisions up to this one. Unless forced, it leaves alone a stored row that
    /// is as good.
    Error add(const ProfileInfo& profile, bool force);

    /// As `add`, without taking the storage's lock: on a connection of its own, or on the caller's and within its
    /// transaction. The lock is the storage's own, so a caller from outside must be the storage's only user meanwhile.
    Error unsafe_add(const ProfileInfo& profile, bool force);
    Error unsafe_add(Database& storage, const ProfileInfo& profile, bool force);

    /// The profile assigned to an instance.
    Error set_for(int32_t instance, const ProfileInfo& profile);
    Lookup get_for(int32_t instance) const;
    Error delete_for(int32_t instance);

    /// The profiles assigned to an instance at given times, which are kept in ten-thousandths. A negative or
    /// boundless time is error 503.
    Error set_at(int32_t instance, double time, const ProfileInfo& profile);
    Lookup get_at(int32_t instance, double time) const;
    std::vector<double> get_keys(int32_t instance) const;
    Error delete_keys(int32_t instance);

    /// When a profile was last written; now, if never.
    int64_t get_last_update() const;
    /// Whether a profile was written after the instance's assignments were.
    bool need_keys_update(int32_t instance) const;
    Error make_keys_updated(int32_t instance);

private:
    static constexpr char kNotFound[] = "Film profile has not been found...";

    /// The "index" and "id" of each row of the profile list.
    static std::vector<common::profile::Cells> get_all(Database& storage, int32_t min_db_version);
    static void renumber(Database& storage);

    // These run under the lock of their caller, on its connection. They log their own failures.
    Lookup find(Database& storage, const std::string& clauses, const std::vector<common::profile::Value>& values) const;
    Lookup unsafe_get_by_hash(Database& storage, uint64_t hash, int32_t min_db_version) const;

    void check_profiles();
    void check_row(Database& storage, int64_t index, uint64_t hash);

    common::profile::Catalogue catalogue_;
};

}  // namespace vorlane::platform::film

namespace vorlane::platform::print {

constexpr char kDatabaseName[] = "print_profiles_1_2.db";

/// The print catalogue: a film catalogue in a file of its own.
class ProfileStorage : public film::ProfileStorage {
public:
    ProfileStorage(const std::string& dir, bool read_only) : film::ProfileStorage(dir, kDatabaseName, read_only) {}
};

}  // namespace vorlane::platform::print
