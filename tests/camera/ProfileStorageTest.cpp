/*
 * Checks how a camera profile storage reads a database that it did not create, and how it behaves
 * when the file is locked, corrupt or absent. The fixture fills the tables through plain SQL, and
 * the tests then query them through fresh readers and writers. Lists answer a failure with an
 * empty result and a log entry, while lookups hand the error back to the caller. The helpers turn
 * both kinds of answer into short strings for comparison.
 */
#include "camera/Fixture.h"

namespace vorlane::platform::camera {
namespace {

using test::packed;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A catalogue that none of our code has written.
class ForeignCameraCatalogue : public CameraCatalogue {
protected:
    // Builds tables with fewer columns than the storage's own schema has. Names mix upper and
    // lower case to expose the sort order, and each kind of row has at least one unpublished or
    // non-video member that lists have to leave out.
    ForeignCameraCatalogue() {
        const auto row = [](const std::string& id, const std::string& columns) {
            return "('" + id + "', " + columns + ", " + test::blob_literal("\x81" + packed("id") + packed(id)) + ")";
        };
        const auto profile = [&](const std::string& id, const std::string& columns) {
            // SQLite integers are signed, so a hash above INT64_MAX is stored as a negative
            // number: 9783666229747886974 for "abcdefgh" becomes -8663077843961664642.
            return row(id, std::to_string(static_cast<int64_t>(hash(id))) + ", " + columns);
        };
        sql("CREATE TABLE vendors (id, name, is_published, data);"
            "CREATE TABLE models (id, name, vendor_id, is_published, data);"
            "CREATE TABLE profiles (id, hash, caption, is_published, is_video_enabled, db_version,"
            "                       vendor_id, model_id, format_id, data)");
        sql("INSERT INTO vendors VALUES " + row("v1", "'alpha', 1") + "," + row("v2", "'Zeta', 1") + "," +
            row("v3", "'Hidden', 0"));
        sql("INSERT INTO models VALUES " + row("m1", "'Two', 'v1', 1") + "," + row("m2", "'One', 'v1', 1") + "," +
            row("m3", "'Hidden', 'v1', 0") + "," + row("m4", "'Other', 'v2', 1"));
        // After the hash come caption, is_published, is_video_enabled, db_version, then the
        // vendor, model and format. Only "old" has version 0, only "draft" is unpublished and only
        // "abcdefgh" is not for video.
        sql("INSERT INTO profiles VALUES " + profile("abc", "'lower', 1, 1, 13, 'v1', 'm1', 'f1'") + "," +
            profile("old", "'Upper', 1, 1, 0, 'v1', 'm1', 'f2'") + "," +
            profile("draft", "'Draft', 0, 1, 13, 'v1', 'm1', 'f3'") + "," +
            profile("abcdefgh", "'Stills', 1, 0, 13, 'v1', 'm1', 'f4'") + "," +
            profile("other", "'Other', 1, 1, 13, 'v1', 'm2', 'f1b'"));
    }
};

std::string ids(const auto& records) {
    std::string text;
    for (const auto& record : records) text += (text.empty() ? "" : " ") + record.id;
    return text;
}

// A hit gives the record's id, a miss gives the error code and message, so one string comparison
// covers both.
std::string outcome(const ProfileStorage::Lookup& found) {
    return found ? found->id : std::to_string(found.error().value()) + " " + found.error().message();
}

TEST_F(ForeignCameraCatalogue, ListsWhatIsPublishedInBinaryOrder) {
    // Capitals sort before small letters in binary order, so 'Zeta' precedes 'alpha'.
    EXPECT_EQ(ids(reader().get_vendors()), "v2 v1");
    EXPECT_EQ(ids(reader().get_models("v1")), "m2 m1");
    // The quote is matched as part of an identifier; if it were spliced into the SQL, the
    // condition would select every model.
    EXPECT_EQ(ids(reader().get_models("' OR 1 --")), "");
    EXPECT_THAT(reader().get_ids(), ElementsAre("other", "old", "abc"));
    // A version of -1 accepts every db_version, while 13 in the next call drops "old", which has
    // 0.
    EXPECT_EQ(ids(reader().get_list("v1", "m1", -1)), "old abc");
    EXPECT_EQ(ids(reader().get_list("v1", "m1", 13)), "abc");
    EXPECT_EQ(ids(reader().get_list("v2", "m1", -1)), "");
    EXPECT_EQ(test::logged(), "");
}

TEST_F(ForeignCameraCatalogue, FindsPublishedProfilesWhetherForVideoOrNot) {
    EXPECT_EQ(outcome(reader().get_by_id("old", -1)), "old");
    EXPECT_EQ(outcome(reader().get_by_hash(9783666229747886974u, 13)), "abcdefgh");  // negative in SQL
    EXPECT_EQ(outcome(reader().get_by_format_id("f4", -1)), "abcdefgh");
    EXPECT_EQ(outcome(reader().get_by_id("old", 13)), "502 Camera profile has not been found...");
    EXPECT_EQ(outcome(reader().get_by_id("draft", -1)), "502 Camera profile has not been found...");
    EXPECT_EQ(outcome(reader().get_by_format_id("f3", -1)), "502 Canera profile has not been found...");
}

// The mode is read once, when a storage is built, so `earlier` still hides the draft after the
// switch. Test mode lifts only the is_published condition: "abcdefgh" stays out of the list
// because it is not for video.
TEST_F(ForeignCameraCatalogue, TestModeIsFixedAtConstructionAndShowsEverything) {
    const ProfileStorage earlier = reader();
    enter_test_mode();
    EXPECT_FALSE(earlier.get_by_id("draft", -1));
    EXPECT_TRUE(reader().get_by_id("draft", -1));
    EXPECT_EQ(ids(reader().get_vendors()), "v3 v2 v1");
    EXPECT_EQ(ids(reader().get_models("v1")), "m3 m2 m1");
    EXPECT_EQ(ids(reader().get_list("v1", "m1", -1)), "draft old abc");
}

TEST_F(ForeignCameraCatalogue, ARowWithBadDataEmptiesItsListsAndFailsItsLookup) {
    const std::string extra_byte = std::string("\x80\x01"), mistyped = "\x81" + packed("id") + "\x05";
    // Each blob fails to parse in its own way: empty, cut short, with a byte left over, with a
    // value of the wrong type, and very long.
    for (const std::string& data :
         {std::string(), std::string("\x81\xa2i"), extra_byte, mistyped, std::string(200'000, '\x91')}) {
        sql("UPDATE profiles SET data = " + test::blob_literal(data) + " WHERE id = 'abc'");
        const std::string earlier_log = test::logged();
        EXPECT_EQ(reader().get_by_id("abc", -1).error().value(), 400);
        EXPECT_EQ(outcome(reader().get_by_id("old", -1)), "old");
        // A lookup returns its error without logging it, and the bad row does not disturb a lookup
        // of another one. Lists read all rows, so a single bad one empties them.
        EXPECT_EQ(test::logged(), earlier_log);
        EXPECT_THAT(reader().get_ids(), IsEmpty());
    }
    EXPECT_THAT(test::logged(), ContainsRegex(R"(\*{4} camera::ProfileStorage Error: .*parse error.*\.cpp:[0-9]+)"));
}

TEST_F(ForeignCameraCatalogue, ALockedFileFailsAtOnceAndOnlyWhileItIsLocked) {
    // Opened before the lock is taken, so that the same storage is seen to fail and then to
    // recover after the commit.
    const ProfileStorage storage = reader();
    common::profile::Database downloader(sql.path());
    downloader.execute("BEGIN EXCLUSIVE");
    EXPECT_EQ(outcome(storage.get_by_id("abc", -1)), "400 database is locked");
    EXPECT_THAT(storage.get_vendors(), IsEmpty());
    downloader.execute("COMMIT");
    EXPECT_EQ(outcome(storage.get_by_id("abc", -1)), "abc");
}

TEST_F(ForeignCameraCatalogue, AWritableStorageUpgradesItAndFillsInHashes) {
    // Zeroed hashes hide the profiles even from a lookup by id, as the reader shows before the
    // writer repairs them. The row with version 14 keeps its zero, whereas versions 0 and 13 are
    // filled in, and no row is lost.
    sql("UPDATE profiles SET hash = 0; UPDATE profiles SET db_version = 14 WHERE id = 'other'");
    EXPECT_FALSE(reader().get_by_id("abc", -1));
    EXPECT_EQ(outcome(writer().get_by_id("abc", -1)), "abc");
    EXPECT_EQ(sql("SELECT id FROM profiles WHERE hash = 0; SELECT count(*) FROM profiles"), "other 5");
    EXPECT_EQ(test::logged(), "");
}

TEST_F(CameraCatalogue, AMissingFolderOrFileGivesErrorsAndNoTables) {
    const ProfileStorage nowhere(folder / "missing", true);
    EXPECT_THAT(test::logged(), HasSubstr("Error: storage container dir is not created " + folder / "missing"));
    EXPECT_EQ(outcome(nowhere.get_by_id("abc", -1)), "400 unable to open database file");
    // The read-only storage did not create the missing folder.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));

    // In an existing folder, opening does leave a file behind, but it stays at zero bytes because
    // a reader makes no tables.
    EXPECT_EQ(outcome(reader().get_by_id("abc", -1)), "400 no such table: profiles");
    EXPECT_EQ(std::filesystem::file_size(sql.path()), 0u);
}

TEST_F(CameraCatalogue, ACorruptFileIsReportedAndLeftAlone) {
    const std::string garbage(5000, 'x');
    test::write_file(sql.path(), garbage);
    // Opening for writing synchronises the schema at once, so the first error is logged before any
    // call is made.
    ProfileStorage storage = writer();
    EXPECT_THAT(test::logged(), HasSubstr(" **** camera::ProfileStorage sync schema error: file is not a database"));
    EXPECT_THAT(test::logged(), HasSubstr(" **** camera::ProfileStorage Error: file is not a database " + sql.path()));
    EXPECT_THAT(storage.get_ids(), IsEmpty());
    EXPECT_EQ(storage.add({}, false).value(), 400);
    // Byte for byte the same, so neither the schema step nor the failed add wrote to it.
    EXPECT_EQ(test::read_file(sql.path()), garbage);
}

}  // namespace
}  // namespace vorlane::platform::camera
