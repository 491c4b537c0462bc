#include "film/Fixture.h"

namespace vorlane::platform::film {
namespace {

using test::packed;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A catalogue that none of our code has written.
class ForeignFilmCatalogue : public FilmCatalogue {
protected:
    ForeignFilmCatalogue() {
        sql(R"(CREATE TABLE profiles ("index" INTEGER PRIMARY KEY, id, hash, revision, data,
                                      ordered_index, is_actual, db_version, is_published, is_video_enabled))");
        insert("draft", 1, "0, 1, 13, 0, 1");
        insert("stills", 1, "1, 1, 13, 1, 0");
        insert("gone", 1, "2, 0, 13, 1, 1");
        insert("abc", 3, "0, 1, 13, 0, 1");
        insert("abc", 5, "1, 1, 13, 1, 1");
        insert("abc", 7, "1, 0, 13, 1, 1");
        insert("Zed", 1, "0, 1, 0, 1, 1");
    }

    void insert(const std::string& id, char revision, const std::string& columns) {
        std::string data = "\x88" + packed("id") + packed(id);
        for (const char* key : {"author", "caption", "maintainer", "url"}) data += packed(key) + packed("text");
        for (const char* key : {"revision", "file_size", "datetime"}) data += packed(key) + revision;
        sql("INSERT INTO profiles VALUES (NULL, '" + id + "', " + std::to_string(static_cast<int64_t>(hash(id))) +
            ", " + std::to_string(revision) + ", " + test::blob_literal(data) + ", " + columns + ")");
    }
};

TEST_F(ForeignFilmCatalogue, ListsCurrentPublishedVideoProfilesInBinaryOrder) {
    const ProfileStorage storage = reader();
    EXPECT_THAT(storage.get_ids(-1), ElementsAre("Zed", "abc"));
    EXPECT_THAT(storage.get_ids(13), ElementsAre("abc"));
    setenv("VORLANE_TEST_MODE_PROFILES", "", 1);
    EXPECT_THAT(storage.get_ids(-1), ElementsAre("Zed", "abc", "abc", "draft"));
    EXPECT_EQ(sql.indexes(), "");
}

TEST_F(ForeignFilmCatalogue, FindsTheHighestCurrentRevisionListedOrNot) {
    EXPECT_EQ(outcome(reader().get_by_hash(4220206313085259313u, -1)), "abc/5");
    EXPECT_EQ(outcome(reader().get_by_id("draft", -1)), "draft/1");
    EXPECT_EQ(outcome(reader().get_by_id("gone", -1)), kNotFound);
    EXPECT_EQ(outcome(reader().get_by_id("Zed", 13)), kNotFound);
    EXPECT_EQ(test::logged(), "");
}

TEST_F(ForeignFilmCatalogue, AListedRowWinsOverStalePositions) {
    EXPECT_EQ(outcome(reader().get_by_index(0, -1)), "Zed/1");
    EXPECT_EQ(outcome(reader().get_by_index(1, -1)), "abc/5");
    EXPECT_EQ(outcome(reader().get_by_index(2, -1)), kNotFound);
    EXPECT_EQ(reader().get_index(profile("abc")), 1);
    EXPECT_EQ(reader().get_index(profile("gone")), -1);

    sql("DELETE FROM profiles WHERE id = 'abc'");
    EXPECT_EQ(outcome(reader().get_by_index(1, -1)), "stills/1");
}

TEST_F(ForeignFilmCatalogue, ARowWithBadDataFailsOnlyItsOwnLookups) {
    sql("UPDATE profiles SET data = x'c1' WHERE id = 'Zed'");
    EXPECT_THAT(outcome(reader().get_by_id("Zed", -1)), ContainsRegex("^400 .*invalid byte"));
    EXPECT_THAT(test::logged(),
                ContainsRegex(R"(\*{4} ProfileStorage\[film_profiles_1_2.db\] Error: .*invalid byte.*\.cpp:[0-9]+)"));
    EXPECT_EQ(reader().get_by_index(0, -1).error().value(), 400);
    EXPECT_THAT(reader().get_ids(-1), ElementsAre("Zed", "abc"));
}

TEST_F(FilmCatalogue, AnUnusableFileGivesErrorsAndIsLeftAlone) {
    const auto expect_failures = [&](const std::string& reason) {
        const std::string before = test::read_file(sql.path());
        const ProfileStorage storage = reader();
        EXPECT_THAT(storage.get_ids(-1), IsEmpty());
        EXPECT_THAT(test::logged(), testing::EndsWith(" **** ProfileStorage[film_profiles_1_2.db] Error: unknown\n"));
        EXPECT_EQ(outcome(storage.get_by_id("a", -1)), "400 " + reason);
        EXPECT_EQ(outcome(storage.get_by_index(0, -1)), "400 " + reason);
        EXPECT_EQ(storage.get_for(1).error().value(), 400);
        EXPECT_EQ(storage.get_at(1, 0).error().value(), 400);

        const std::string log = test::logged();
        EXPECT_EQ(storage.get_index({}), -1);
        EXPECT_THAT(storage.get_keys(1), IsEmpty());
        EXPECT_FALSE(storage.need_keys_update(1));
        EXPECT_GT(storage.get_last_update(), 1'000'000'000);
        EXPECT_EQ(test::logged(), log);
        EXPECT_EQ(test::read_file(sql.path()), before);
    };
    expect_failures("no such table: profiles");

    writer().add(profile("a"), false);
    {
        common::profile::Database downloader(sql.path());
        downloader.execute("BEGIN EXCLUSIVE");
        expect_failures("database is locked");
        EXPECT_EQ(writer().add(profile("b"), false).value(), 400);
    }
    EXPECT_THAT(reader().get_ids(-1), ElementsAre("a"));

    std::filesystem::resize_file(sql.path(), 5000);
    expect_failures("database disk image is malformed");
}

TEST_F(FilmCatalogue, ThePrintCatalogueHasAFileOfItsOwn) {
    print::ProfileStorage(folder.path(), false).add(profile("paper"), false);
    EXPECT_EQ(test::SqliteShell(folder / "print_profiles_1_2.db")("SELECT id FROM profiles"), "paper");
    EXPECT_THAT(writer().get_ids(-1), IsEmpty());

    const print::ProfileStorage nowhere(folder / "missing", true);
    EXPECT_THAT(test::logged(),
                HasSubstr("[print_profiles_1_2.db] Error: storage container dir is not created " + folder / "missing"));
    EXPECT_EQ(outcome(nowhere.get_by_id("paper", -1)), "400 unable to open database file");
}

}  // namespace
}  // namespace vorlane::platform::film
