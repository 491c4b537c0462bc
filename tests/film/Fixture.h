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

    /// From now on a statement that writes a row of the table with its time fails, as the table gains a constraint
    /// that no time meets; its rows stay. (A trigger would be simpler, but a catalogue that holds one is refused.)
    void sabotage(const std::string& table) const {
        sql("PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = substr(sql, 1, length(sql) - 1) || " +
            std::string(kSabotage) + " || ')' WHERE name = '" + table + "'");
    }
    void repair(const std::string& table) const {
        sql("PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = replace(sql, " + std::string(kSabotage) +
            ", '') WHERE name = '" + table + "'");
    }
    static constexpr char kSabotage[] = "', CONSTRAINT sabotaged CHECK (updated_at < 0)'";
    static constexpr char kSabotaged[] = "CHECK constraint failed: sabotaged";

    static constexpr char kNotFound[] = "502 Film profile has not been found...";

    test::TemporaryFolder folder;
    test::SqliteShell sql{folder / "film_profiles_1_2.db"};
};

}  // namespace vorlane::platform::film
