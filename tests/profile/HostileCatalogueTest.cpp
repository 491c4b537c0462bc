#include <fstream>
#include <functional>
#include <map>

#include <gmock/gmock.h>
#include <unistd.h>

#include "camera/ProfileStorage.h"
#include "camera/Tables.h"
#include "film/ProfileStorage.h"
#include "support/Files.h"
#include "support/SqliteShell.h"

namespace vorlane::common::profile {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kCamera[] = "camera_profile_1_2.db";
constexpr char kFilm[] = "film_profiles_1_2.db";
constexpr char kPrint[] = "print_profiles_1_2.db";

/// The profile of each catalogue before a test spoils one.
const std::map<std::string, std::string> kProper = {{kCamera, "cam"}, {kFilm, "stock"}, {kPrint, "paper"}};

/// Ends the test's process if it hangs, by the default action of SIGALRM.
struct HangGuard {
    HangGuard() { alarm(60); }
    ~HangGuard() { alarm(0); }
};

/// The camera profiles as a table of another program's, without indexes, with so many published rows.
std::string camera_table(long rows) {
    const std::string record = test::blob_literal("\x81" + test::packed("id") + test::packed("p"));
    return "DROP TABLE profiles; CREATE TABLE profiles (id, hash, caption, is_published, is_video_enabled, db_version, "
           "vendor_id, model_id, format_id, data); "
           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
           std::to_string(rows) +
           ") "
           "INSERT INTO profiles SELECT 'p', i, 'p' || i, 1, 1, 13, 'v', 'm', 'f', " +
           record + " FROM n";
}

constexpr char kProfilesAsView[] =
    "ALTER TABLE profiles RENAME TO stored; CREATE VIEW profiles AS SELECT * FROM stored";
constexpr char kTrigger[] = "CREATE TRIGGER emptied AFTER INSERT ON profiles BEGIN DELETE FROM profiles; END";

/// Overwrites the page of the profiles' rows.
void damage(const test::SqliteShell& sql) {
    const long page = std::stol(sql("SELECT rootpage FROM sqlite_schema WHERE name = 'profiles'"));
    const long size = std::stol(sql("PRAGMA page_size"));
    std::fstream file(sql.path(), std::ios::in | std::ios::out | std::ios::binary);
    file.seekp((page - 1) * size);
    file << std::string(size, '\xff');
}

struct Hostile {
    const char* name;
    const char* catalogue;
    std::function<void(const test::SqliteShell&)> spoil;
    std::string error;   ///< the text of the failure of a list, which its error line holds
    std::string lookup;  ///< what a search for the catalogue's proper profile gives
};

auto with(const std::string& statements) {
    return [=](const test::SqliteShell& sql) { sql(statements); };
}

const std::string kCameraMissing = "502 Camera profile has not been found...";

const Hostile kHostile[] = {
    {"EndlessView", kCamera, with(test::camera_profiles_as_view(0)), "refused for its view profiles",
     "400 refused for its view profiles"},
    {"ViewOf30MillionRows", kCamera, with(test::camera_profiles_as_view(30'000'000)), "refused for its view profiles",
     "400 refused for its view profiles"},
    {"CameraView", kCamera, with(kProfilesAsView), "refused for its view profiles",
     "400 refused for its view profiles"},
    {"FilmView", kFilm, with(kProfilesAsView), "refused for its view profiles", "400 refused for its view profiles"},
    {"PrintView", kPrint, with(kProfilesAsView), "refused for its view profiles", "400 refused for its view profiles"},
    {"CameraTrigger", kCamera, with(kTrigger), "refused for its trigger emptied",
     "400 refused for its trigger emptied"},
    {"FilmTrigger", kFilm, with(kTrigger), "refused for its trigger emptied", "400 refused for its trigger emptied"},
    {"PrintTrigger", kPrint, with(kTrigger), "refused for its trigger emptied", "400 refused for its trigger emptied"},
    // Six bytes of a file that make 60 kB of every row.
    {"ComputedColumn", kCamera, with("ALTER TABLE profiles ADD COLUMN padding AS (zeroblob(60000))"),
     "refused for its table with computed columns profiles",
     "400 refused for its table with computed columns profiles"},
    // A default comes back for every row stored before its column was added.
    {"LongDefault", kCamera,
     with("ALTER TABLE profiles ADD COLUMN padding BLOB DEFAULT '" + std::string(60'000, 'x') + "'"),
     "refused for its table with long defaults profiles", "400 refused for its table with long defaults profiles"},
    {"VirtualTable", kCamera, with("CREATE VIRTUAL TABLE notes USING fts4(text)"),
     "refused for its virtual table notes", "400 refused for its virtual table notes"},
    {"DamagedPage", kCamera, damage, "database disk image is malformed", "400 database disk image is malformed"},
    {"LongValue", kCamera, with("UPDATE profiles SET data = data || zeroblob(70000)"), "string or blob too big",
     "400 string or blob too big"},
    {"RowsBeyondTheBound", kCamera, with(camera_table(10'001)), "query yields more than 10000 rows", kCameraMissing},
    // Sorted before the first row comes out: more work than the budget, or, on a slow machine, more time.
    {"RowsBeyondTheBudget", kCamera, with(camera_table(1'000'000)), "query ended: ", kCameraMissing},
};

/// Three proper catalogues with a profile each, of which a test spoils one.
class Catalogues : public testing::Test {
protected:
    Catalogues() {
        vorlane::camera::ProfileInfo camera;
        camera.id = kProper.at(kCamera);
        camera.is_published = true;
        EXPECT_FALSE(platform::camera::ProfileStorage(folder.path(), false).add(camera, true));
        for (const char* catalogue : {kFilm, kPrint}) {
            ProfileInfo film;
            film.id = kProper.at(catalogue);
            film.is_published = true;
            film.local_path = folder / film.id;
            test::write_file(film.local_path, "");
            EXPECT_FALSE(platform::film::ProfileStorage(folder.path(), catalogue, false).add(film, false));
        }
    }

    /// The listed identifiers.
    std::vector<std::string> ids(const std::string& catalogue) const {
        if (catalogue == kCamera) return platform::camera::ProfileStorage(folder.path(), true).get_ids();
        return platform::film::ProfileStorage(folder.path(), catalogue, true).get_ids(kAnyDbVersion);
    }

    /// "id", or "code message".
    std::string lookup(const std::string& catalogue, const std::string& id) const {
        const auto outcome = [](const auto& found) {
            return found ? found->id : std::to_string(found.error().value()) + " " + found.error().message();
        };
        if (catalogue == kCamera) {
            return outcome(platform::camera::ProfileStorage(folder.path(), true).get_by_id(id, kAnyDbVersion));
        }
        return outcome(platform::film::ProfileStorage(folder.path(), catalogue, true).get_by_id(id, kAnyDbVersion));
    }

    static std::string owner(const std::string& catalogue) {
        return catalogue == kCamera ? "camera::ProfileStorage" : "ProfileStorage[" + catalogue + "]";
    }

    test::TemporaryFolder folder;
};

class HostileCatalogue : public Catalogues, public testing::WithParamInterface<Hostile> {};

TEST_P(HostileCatalogue, FailsWithinItsBoundsAndLeavesTheOthersListed) {
    const Hostile& hostile = GetParam();
    hostile.spoil(test::SqliteShell(folder / hostile.catalogue));
    const HangGuard guard;

    EXPECT_THAT(ids(hostile.catalogue), IsEmpty());
    EXPECT_THAT(lookup(hostile.catalogue, kProper.at(hostile.catalogue)), HasSubstr(hostile.lookup));
    // The film catalogues log the text of a failed lookup, the camera's that of a failed list.
    EXPECT_THAT(test::logged(), HasSubstr(" **** " + owner(hostile.catalogue) + " Error: " + hostile.error));

    for (const auto& [catalogue, id] : kProper) {
        if (catalogue == hostile.catalogue) continue;
        EXPECT_THAT(ids(catalogue), testing::ElementsAre(id)) << catalogue;
    }
}

INSTANTIATE_TEST_SUITE_P(, HostileCatalogue, testing::ValuesIn(kHostile),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Catalogues, OneWithATriggerIsNotWrittenAndItsTriggerNeverRuns) {
    const test::SqliteShell sql(folder / kFilm);
    sql(kTrigger);
    ProfileInfo film;
    film.id = "other";
    film.local_path = folder / "stock";
    const Error error = platform::film::ProfileStorage(folder.path(), kFilm, false).add(film, false);
    EXPECT_EQ(error.value(), 400);
    EXPECT_EQ(error.message(), "refused for its trigger emptied");
    EXPECT_EQ(sql("SELECT id FROM profiles"), "stock");
}

// A view or a trigger that another program makes while a connection is open: SQLite reads no view and passes over
// the trigger as if it were not there.
TEST(OpenConnection, ReadsNoViewAndRunsNoTriggerMadeMeanwhile) {
    const test::TemporaryFolder folder;
    const test::SqliteShell sql(folder / "file.db");
    sql("CREATE TABLE rows (x); CREATE TABLE log (x)");
    Database database(sql.path());
    sql("CREATE VIEW seen AS SELECT x FROM rows; "
        "CREATE TRIGGER logged AFTER INSERT ON rows BEGIN INSERT INTO log VALUES (new.x); END");

    try {
        database.execute("SELECT * FROM seen");
        ADD_FAILURE() << "the view was read";
    } catch (const DatabaseError& failure) {
        EXPECT_STREQ(failure.what(), "access to view \"seen\" prohibited");
    }
    database.execute("INSERT INTO rows VALUES (1)");
    EXPECT_EQ(sql("SELECT count(*) FROM rows"), "1");
    EXPECT_EQ(sql("SELECT count(*) FROM log"), "0");
}

}  // namespace
}  // namespace vorlane::common::profile
