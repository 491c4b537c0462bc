#include <thread>

#include "film/Fixture.h"
#include "support/LutFiles.h"

namespace vorlane::platform::film {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class FilmWriters : public FilmCatalogue {
protected:
    ProfileStorage storage = writer();
};

TEST_F(FilmWriters, MakeTheSchemaThatTheDownloaderExpectsOnce) {
    EXPECT_EQ(sql.columns("profiles"),
              "index INTEGER key, ordered_index INTEGER, updated_at INTEGER, id TEXT, caption TEXT, hash INTEGER, "
              "revision INTEGER, is_actual INTEGER=1, data BLOB, db_version INTEGER=0, is_published INTEGER=0, "
              "is_video_enabled INTEGER=1, is_photo_enabled INTEGER=1, color_type INTEGER=0, film_type INTEGER=0");
    const std::string instance = "index INTEGER key, instance_id INTEGER, updated_at INTEGER, hash INTEGER";
    EXPECT_EQ(sql.columns("instance"), instance);
    EXPECT_EQ(sql.columns("time_keys"), instance + ", time INTEGER");
    EXPECT_EQ(sql("SELECT name FROM sqlite_master WHERE sql LIKE '%AUTOINCREMENT%'"), "profiles time_keys instance");
    EXPECT_EQ(sql.indexes(),
              "idx_profiles_table_id:unique:profiles(id,revision) "
              "idx_profiles_table_ordered_index:profiles(ordered_index) idx_profiles_table_hash:profiles(hash) "
              "idx_profiles_table_db_version:profiles(db_version) "
              "idx_profiles_actual:profiles(hash,is_actual,db_version) idx_time_keys_time:time_keys(instance_id,time) "
              "idx_instance:instance(index) idx_instance_hash:instance(hash)");

    const std::string log = test::logged();
    EXPECT_THAT(log, EndsWith("INFO:  **** ProfileStorage sync schema: " + sql.path() + "\n"));
    writer();
    EXPECT_EQ(test::logged(), log);
}

TEST_F(FilmWriters, WriteARowThatAnotherProgramCanRead) {
    ProfileInfo info = profile("abc", 0x10003);
    info.caption = "It's";
    info.is_photo_enabled = false;
    info.color_type = ProfileInfo::ColorType{4};
    info.film_type = ProfileInfo::FilmType{5};
    ASSERT_FALSE(storage.add(info, false));
    EXPECT_EQ(
        sql("SELECT updated_at > 1e9, id, caption, hash, revision, is_actual, hex(substr(data, 1, 4)), db_version,"
            "is_published, is_video_enabled, is_photo_enabled, color_type, film_type FROM profiles"),
        "1|abc|It's|4220206313085259313|3|1|DE0016A9|13|1|1|0|4|5");  // a map of 22, "ISO_index" first
    EXPECT_EQ(reader().get_by_id("abc", 13).value(), info);
}

TEST_F(FilmWriters, AddSkipsOnlyWhatIsAlreadyThere) {
    const struct {
        const char* stored;  // how the stored revision 5 differs
        int32_t revision;
        bool force;
        const char* verdict;
        const char* revisions;
    } cases[] = {
        {"id = id", 5, false, "actual", "5"},           {"id = id", 4, false, "actual", "5"},
        {"id = id", 6, false, "updated", "6"},          {"id = id", 5, true, "updated", "5"},
        {"id = id", 4, true, "updated", "4 5"},         {"db_version = 0", 5, false, "updated", "5"},
        {"is_published = 0", 5, false, "updated", "5"}, {"is_actual = 0", 5, false, "updated", "5"},
    };
    for (const auto& [stored, revision, force, verdict, revisions] : cases) {
        SCOPED_TRACE(testing::Message() << stored << ", revision " << revision << ", force " << force);
        sql("DELETE FROM profiles");
        storage.add(profile("a", 5), false);
        sql(std::string("UPDATE profiles SET caption = 'old', ") + stored);
        EXPECT_FALSE(storage.add(profile("a", revision), force));
        EXPECT_THAT(test::logged(),
                    EndsWith(std::string(" **** ProfileStorage[film_profiles_1_2.db] profile a is ") + verdict + "\n"));
        EXPECT_EQ(sql("SELECT revision FROM profiles ORDER BY revision"), revisions);
        EXPECT_EQ(sql("SELECT count(*) FROM profiles WHERE caption = ''"),
                  verdict == std::string("actual") ? "0" : "1");
    }
}

TEST_F(FilmWriters, AddNumbersTheListFromAnyThread) {
    ProfileInfo draft = profile("draft");
    draft.is_published = false;
    {
        std::vector<std::jthread> threads;
        for (const ProfileInfo& info : {draft, profile("z"), profile("b"), profile("a")}) {
            threads.emplace_back([this, info] { EXPECT_FALSE(storage.add(info, false)); });
        }
    }
    EXPECT_EQ(sql("SELECT id, ordered_index FROM profiles ORDER BY id"), "a|0 b|1 draft|0 z|2");
}

// For a caller that holds the lock already, or is the only one to use the storage.
TEST_F(FilmWriters, TheUnlockedAddsWorkOnTheirOwnConnectionOrTheCallers) {
    ASSERT_FALSE(storage.unsafe_add(profile("b"), false));
    common::profile::Database database(sql.path());
    database.transact([&] { ASSERT_FALSE(storage.unsafe_add(database, profile("a"), false)); });
    EXPECT_EQ(sql("SELECT id, ordered_index FROM profiles ORDER BY id"), "a|0 b|1");
    EXPECT_EQ(outcome(reader().get_by_id("b", 13)), "b/1");

    EXPECT_EQ(reader().unsafe_add(database, profile("c"), true).value(), 504);
    EXPECT_EQ(sql("SELECT id FROM profiles WHERE id = 'c'"), "");
}

TEST_F(FilmWriters, AFailedAddKeepsTheStoredProfile) {
    storage.add(profile("a", 1), false);
    sabotage("profiles");
    const Error error = storage.add(profile("a", 2), false);
    EXPECT_EQ(error.value(), 400);
    EXPECT_EQ(error.message(), kSabotaged);
    EXPECT_EQ(outcome(reader().get_by_id("a", -1)), "a/1");
    EXPECT_THAT(
        test::logged(),
        HasSubstr("ERROR :  **** ProfileStorage[film_profiles_1_2.db] Error: " + std::string(kSabotaged) + " "));
}

TEST_F(FilmWriters, TheStartUpCheckUnlistsProfilesWithoutAFileOrARecord) {
    for (const char* id : {"a", "b", "c"}) storage.add(profile(id), false);
    std::filesystem::remove(folder / "a.mlut");
    sql("UPDATE profiles SET data = x'c1' WHERE id = 'b'");
    EXPECT_THAT(reader().get_ids(-1), ElementsAre("a", "b", "c"));

    EXPECT_THAT(writer().get_ids(-1), ElementsAre("c"));
    EXPECT_EQ(sql("SELECT id, is_actual, ordered_index FROM profiles"), "a|0|0 b|0|1 c|1|0");

    const ProfileInfo downloaded_again = profile("a");
    EXPECT_THAT(writer().get_ids(-1), ElementsAre("c"));
    storage.add(downloaded_again, false);
    EXPECT_THAT(writer().get_ids(-1), ElementsAre("a", "c"));
}

TEST_F(FilmWriters, TheStartUpCheckFillsInTheExpandSettingsFromTheLutFile) {
    ProfileInfo known = profile("known");
    known.expand_mode = 0;
    const ProfileInfo unknown = profile("unknown");
    for (const ProfileInfo& info : {known, unknown}) {
        test::write_file(info.local_path,
                         test::multi_lut_file({{1, 2, 3}}, std::vector<uint8_t>(32),
                                              {{"nsexpandBlendingMode", "2"}, {"nsexpandImpact", "0.25"}}));
        storage.add(info, false);
    }
    storage.add(profile("garbage"), false);

    sabotage("profiles");
    EXPECT_EQ(writer().get_by_id("unknown", -1).value(), unknown);
    repair("profiles");

    const ProfileInfo filled = writer().get_by_id("unknown", -1).value();
    EXPECT_EQ(filled.expand_mode, 2);
    EXPECT_EQ(filled.expand_impact, 0.25f);
    EXPECT_EQ(reader().get_by_id("known", -1).value(), known);
    EXPECT_EQ(reader().get_by_id("garbage", -1).value().expand_mode, -1);
}

TEST_F(FilmCatalogue, AReadOnlyStorageRefusesEveryWriteInSilence) {
    ProfileStorage storage = reader();
    for (const Error& error :
         {storage.add({}, true), storage.unsafe_add({}, true), storage.set_for(1, {}), storage.set_at(1, -1, {}),
          storage.delete_for(1), storage.delete_keys(1), storage.make_keys_updated(1)}) {
        EXPECT_EQ(error.value(), 504);
        EXPECT_EQ(error.message(), "Profile db is read only");
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    EXPECT_EQ(test::logged(), "");
}

}  // namespace
}  // namespace vorlane::platform::film
