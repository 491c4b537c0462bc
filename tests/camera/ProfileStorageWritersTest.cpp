/*
 * Checks what a writable camera storage puts into the database: the schema, the rows, and the
 * publication flags that vendors, models and formats take from the profiles. Tests write through
 * the storage and read back with raw SQL, so that an error shared by its writing and reading
 * cannot hide. Most begin with `references` for the vendors, models and formats, then add rows
 * made by `profile`. The last ones cover rollback after a failure and the refusal to write through
 * a read-only storage.
 */
#include <nlohmann/json.hpp>

#include "camera/Fixture.h"

namespace vorlane::platform::camera {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using vorlane::camera::ProfileInfo;
using vorlane::camera::References;

// All profiles share vendor "v" and model "m", so two of them collide on the unique index exactly
// when their formats are equal.
ProfileInfo profile(const std::string& id, const std::string& format_id, bool published = true) {
    ProfileInfo info;
    info.id = info.caption = id;
    info.vendor_id = "v";
    info.model_id = "m";
    info.format_id = format_id;
    info.is_published = published;
    return info;
}

// Vendor "v" appears twice to show that the first entry wins. Vendor "w", with its format "h",
// never gets a profile, so neither should ever be published.
References references() {
    return References(R"({
        "camera_vendors": [{"id": "v", "name": "First"}, {"id": "v", "name": "Second"}, {"id": "w", "name": "Other"}],
        "camera_models": [{"id": "m", "name": "M", "vendor_id": "v"}, {"id": "n", "name": "N", "vendor_id": "v"}],
        "camera_formats": [{"id": "f", "vendor_id": "v"}, {"id": "g", "vendor_id": "v"}, {"id": "h", "vendor_id": "w"}]
    })"_json);
}

class CameraWriters : public CameraCatalogue {
protected:
    // Lists published ids in the order vendors, models, formats, separated by spaces: "v m f g" is
    // one vendor, one model and two formats.
    std::string published() const {
        return sql(
            "SELECT id FROM vendors WHERE is_published; SELECT id FROM models WHERE is_published;"
            "SELECT id FROM formats WHERE is_published");
    }

    // Opened before the test body runs, so the tables already exist there and its test mode is
    // settled as off.
    ProfileStorage storage = writer();
};

TEST_F(CameraWriters, MakeTheSchemaThatTheDownloaderExpects) {
    // The default of updated_at is a ten-digit number, which differs from run to run and is
    // therefore matched by pattern.
    const std::string ending = "is_published INTEGER=0, updated_at INTEGER=[0-9]{10}, data BLOB";
    EXPECT_THAT(sql.columns("vendors"), MatchesRegex("id TEXT key, name TEXT, " + ending));
    EXPECT_THAT(sql.columns("models"), MatchesRegex("id TEXT key, name TEXT, vendor_id TEXT, " + ending));
    EXPECT_THAT(sql.columns("formats"), MatchesRegex("id TEXT key, name TEXT, vendor_id TEXT, " + ending));
    EXPECT_THAT(sql.columns("profiles"),
                MatchesRegex("id TEXT key, hash INTEGER=0, caption TEXT, is_published INTEGER=0, "
                             "is_video_enabled INTEGER=0, is_photo_enabled INTEGER=0, db_version INTEGER=0, "
                             "updated_at INTEGER=[0-9]{10}, vendor_id TEXT, model_id TEXT, format_id TEXT, "
                             "revision INTEGER, data BLOB"));
    EXPECT_EQ(sql.indexes(),
              "idx_vendor_name:vendors(name) idx_model_name:models(name) idx_model_vendor_id:models(vendor_id) "
              "idx_format_name:formats(name) idx_format_vendor_id:formats(vendor_id) "
              "idx_profile_id:unique:profiles(vendor_id,model_id,format_id) idx_profile_caption:profiles(caption) "
              "idx_profiles_table_hash:profiles(hash)");
}

TEST_F(CameraWriters, WriteRowsThatAnotherProgramCanRead) {
    ProfileInfo info = profile("abcdefgh", "f");
    // The apostrophe would break a statement that pasted the caption between quotes.
    info.caption = "It's";
    info.is_photo_enabled = false;
    info.updated_at = 77;
    info.revision = 3;
    ASSERT_FALSE(storage.add(info, false));
    ASSERT_FALSE(storage.update_references(references()));

    EXPECT_EQ(sql("SELECT id, hash, caption, is_published, is_video_enabled, is_photo_enabled, db_version, updated_at,"
                  "vendor_id, model_id, format_id, revision, typeof(data) FROM profiles"),
              "abcdefgh|-8663077843961664642|It's|1|1|0|13|77|v|m|f|3|blob");
    // The expected blob holds four keys in alphabetical order, each followed by its value; keys
    // not given are stored as empty text.
    std::string vendor = "\x84";
    for (const char* text : {"caption", "", "description", "", "id", "v", "name", "First"})
        vendor += test::packed(text);
    EXPECT_EQ(sql("SELECT name, updated_at > 1e9 FROM vendors WHERE data = " + test::blob_literal(vendor)), "First|1");
    EXPECT_EQ(reader().get_by_id("abcdefgh", 13).value(), info);
}

TEST_F(CameraWriters, ANewProfileReplacesOneWithItsIdentifierOrItsCameraAndFormat) {
    ProfileInfo newer = profile("a", "f");
    newer.revision = 9;
    // The third profile replaces the first by its id, taking revision 9 with it, and the fourth
    // replaces "b" because both have format "g". Two rows remain.
    for (const auto& info : {newer, profile("b", "g"), profile("a", "h"), profile("c", "g")}) {
        ASSERT_FALSE(storage.add(info, false));
    }
    EXPECT_EQ(sql("SELECT id, format_id, revision FROM profiles ORDER BY id"), "a|h|0 c|g|0");
}

TEST_F(CameraWriters, VendorsModelsAndFormatsFollowTheirProfiles) {
    storage.update_references(references());
    EXPECT_EQ(published(), "");

    ProfileInfo stills = profile("a", "f");
    stills.is_video_enabled = false;
    storage.add(stills, false);
    // A published profile that is not for video publishes its model, but not its vendor or the
    // formats.
    EXPECT_EQ(published(), "m");
    storage.add(profile("a", "f"), false);
    // Formats follow their vendor rather than the profile: "g" is published although no profile
    // uses it yet.
    EXPECT_EQ(published(), "v m f g");
    storage.add(profile("b", "g", false), false);
    EXPECT_EQ(published(), "v m f g");
    storage.add(profile("a", "f", false), false);
    EXPECT_EQ(published(), "");

    enter_test_mode();
    // A new writer is needed, since `storage` keeps the mode it was built with. In test mode an
    // unpublished profile counts as well.
    writer().add(profile("a", "f", false), false);
    EXPECT_EQ(published(), "v m f g");
}

TEST_F(CameraWriters, NewReferencesUnpublishProfilesWhoseFormatHasGone) {
    storage.add(profile("a", "f"), false);
    storage.add(profile("b", "gone"), false);
    ASSERT_FALSE(storage.update_references(references()));
    // Profile "b" keeps its row and only loses its flag, because no format "gone" is among the
    // references.
    EXPECT_EQ(sql("SELECT id, is_published FROM profiles"), "a|1 b|0");
    EXPECT_EQ(published(), "v m f g");

    // Empty references clear the three reference tables but delete no profiles.
    ASSERT_FALSE(storage.update_references({}));
    EXPECT_EQ(sql("SELECT id FROM vendors; SELECT id FROM models; SELECT id FROM formats; SELECT id FROM profiles"),
              "a b");
}

// A writer with a connection of its own runs the publication steps itself.
TEST_F(CameraWriters, ThePublicationStepsWorkOnTheCallersConnection) {
    storage.update_references(references());
    storage.add(profile("a", "f"), false);
    // Clears what the calls above have already published, so that the effect of each step shows.
    sql("UPDATE vendors SET is_published = 0; UPDATE models SET is_published = 0; UPDATE formats SET is_published = 0");
    common::profile::Database database(sql.path());

    // A read-only storage changes nothing here, even though the connection passed to it could
    // write.
    EXPECT_FALSE(reader().update_is_published_vendors(database, true, {}));
    EXPECT_FALSE(reader().update_is_published_models(database, true, {}));
    EXPECT_EQ(published(), "");

    EXPECT_TRUE(storage.update_is_published_vendors(database, true, "w"));
    EXPECT_FALSE(storage.update_is_published_vendors(database, true, "v"));
    // The vendor step also publishes the vendor's formats; the model waits for its own step.
    EXPECT_EQ(published(), "v f g");
    EXPECT_TRUE(storage.update_is_published_models(database, false, {}));
    EXPECT_FALSE(storage.update_is_published_models(database, true, "m"));
    EXPECT_EQ(published(), "v m f g");
}

TEST_F(CameraWriters, AFailureRollsBackExceptInThePublicationSteps) {
    storage.update_references(references());
    // Makes the update fail on one table, so that the vendors it would have cleared must come back
    // by rollback.
    sql("DROP TABLE formats");
    EXPECT_EQ(storage.update_references({}).message(), "no such table: formats");
    EXPECT_EQ(sql("SELECT id FROM vendors"), "v w");
    EXPECT_EQ(test::logged(), "");

    // The profile is kept and no error is returned, since only the publication step after it
    // fails; that failure goes to the log.
    EXPECT_FALSE(storage.add(profile("a", "f"), false));
    EXPECT_EQ(sql("SELECT id FROM profiles"), "a");
    EXPECT_THAT(test::logged(), HasSubstr(" **** camera::ProfileStorage Error: no such table: formats "));
}

TEST_F(CameraCatalogue, AReadOnlyStorageRefusesToWrite) {
    for (const Error& error : {reader().add(profile("a", "f"), true), reader().update_references(references())}) {
        EXPECT_EQ(error.value(), 504);
        EXPECT_EQ(error.message(), "Profile db is read only");
    }
    // Refused before the database is opened, as not even an empty file appears.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
}  // namespace vorlane::platform::camera
