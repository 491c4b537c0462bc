#pragma once

#include <cstdint>
#include <string>

#include "film/ProfileInfo.h"
#include "profile/Database.h"
#include "profile/Schema.h"

/// The tables of the film and print catalogues. The profile downloader shares the files, so their columns are fixed.
/// Each type gives the row as it is written now; SQLite numbers it.
namespace vorlane::common::profile {

/// Holds the record in "data"; most other columns are copies to filter and sort by.
struct ProfilesTable {
    ProfileInfo profile;

    Row row() const;
};

/// The profile of an instance.
struct ProfileInstance {
    int32_t instance_id = 0;
    uint64_t hash = 0;

    Row row() const;
};

/// The profile of an instance at one time.
struct ProfileTimeKeys {
    int32_t instance_id = 0;
    uint64_t hash = 0;
    uint64_t time = 0;

    Row row() const;
};

/// The condition on the rows of the profile list, which the selectors show. Its mark takes the test mode.
constexpr char kIsListed[] = "(is_actual = 1 AND is_video_enabled = 1 AND (is_published = 1 OR ?))";

Schema profiles_schema();

/// Opens the file. The first writable use in a process brings its schema up to date.
Database get_profiles_storage(const std::string& path, bool read_only);

}  // namespace vorlane::common::profile
