#pragma once

#include <cstdlib>

#include <gmock/gmock.h>

#include "film/ProfileStorage.h"
#include "support/Files.h"
#include "support/SqliteShell.h"

namespace vorlane::platform::film {

class FilmCatalogue : public testing::Test {
protected:
    using ProfileInfo = ProfileStorage::ProfileInfo;

    ~FilmCatalogue() override { unsetenv("VORLANE_TEST_MODE_PROFILES"); }

    ProfileStorage reader() const { return ProfileStorage(folder.path()); }
    ProfileStorage writer() const { return ProfileStorage(folder.path(), false); }

    /// Published, with a file that is readable but no LUT file.
    ProfileInfo profile(const std::string& id, int32_t revision = 1) const {
        ProfileInfo info;
        info.id = id;
        info.revision = revision;
        info.is_published = true;
        info.local_path = folder / (id + ".mlut");
        test::write_file(info.local_path, "garbage");
        return info;
    }

    /// "id/revision", or "code message".
    static std::string outcome(const ProfileStorage::Lookup& found) {
        if (found) return found->id + "/" + std::to_string(found->revision);
        return std::to_string(found.error().value()) + " " + found.error().message();
    }

    /// From now on statements of this kind, such as "INSERT ON instance", fail.
    void sabotage(const std::string& event) const {
        sql("CREATE TRIGGER '" + event + "' BEFORE " + event + " BEGIN SELECT raise(ABORT, 'sabotaged'); END");
    }

    static constexpr char kNotFound[] = "502 Film profile has not been found...";

    test::TemporaryFolder folder;
    test::SqliteShell sql{folder / "film_profiles_1_2.db"};
};

}  // namespace vorlane::platform::film
