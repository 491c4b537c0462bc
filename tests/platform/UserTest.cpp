/*
 * Checks the paths, write permissions, catalogue lookups and inherited preferences of a user, and
 * the account data beneath them. The tests share one data folder on disk, found through
 * XDG_DATA_HOME, and use different app ids to keep their files apart. Order matters within a
 * process: the first test needs that folder not to exist yet, and the first Account test leaves
 * XDG_DATA_HOME changed for whatever runs after it.
 */
#include <cstdlib>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/User.h"
#include "support/Catalogues.h"
#include "support/Files.h"

namespace vorlane::platform {
namespace {

using testing::ElementsAre;

// The variable must be set before any test calls this, because a std::string cannot be built from
// a null pointer.
std::string data_home() { return std::getenv("XDG_DATA_HOME"); }

TEST(User, NamesItsFoldersAndMakesNone) {
    const User user("com.example", User::catalogues_read_only);
    const std::string dir = data_home() + "/com.example";
    EXPECT_EQ(user.get_app_id(), "com.example");
    EXPECT_EQ(user.get_preference_path(), dir + "/preferences.json");
    EXPECT_EQ(user.get_camera_lut_path("abc"), dir + "/LUTs/camera/cache/4220206313085259313.clut");
    // Film and print give the same file name for the same id, so only the folder keeps the two
    // caches apart.
    EXPECT_EQ(user.get_film_lut_path(""), dir + "/LUTs/film/cache/11160318154034397263.mlut");
    EXPECT_EQ(user.get_print_lut_path(""), dir + "/LUTs/print/cache/11160318154034397263.mlut");
    EXPECT_FALSE(std::filesystem::exists(data_home()));
}

TEST(User, EachBitOfTheMaskGuardsItsOwnFiles) {
    const test::Catalogues catalogues("app");
    // Bit 2 guards the preferences, 4 the film and print catalogues together, 8 the camera
    // catalogue. Mask 12 is 4 | 8, so its last three writes give 504 while the preferences can
    // still be written.
    for (const auto& [mask, codes] : {std::pair{0, std::vector{0, 0, 0, 0}},
                                      {2, {504, 0, 0, 0}},
                                      {4, {0, 504, 504, 0}},
                                      {8, {0, 0, 0, 504}},
                                      {12, {0, 504, 504, 504}}}) {
        User user("app", User::PermissionMask(mask));
        EXPECT_EQ(codes, (std::vector{user.set_defaults(mask, "mask").value(),
                                      user.get_film_profile_storage().delete_for(1).value(),
                                      user.get_print_profile_storage().delete_for(1).value(),
                                      user.get_camera_profile_storage().update_references({}).value()}));
        // The refused write of mask 2 leaves the 0 stored by the pass before it, so the row for
        // mask 0 has to come first.
        EXPECT_EQ(user.get_defaults("mask").value(), mask == 2 ? 0 : mask);
    }
    EXPECT_EQ(User("other", User::preferences_read_only).reload().value(), 505);
}

TEST(User, SeesWhatIsDownloadedAfterItWasMade) {
    // Made before the catalogues are filled, so the lookups below must not rely on what was there
    // at construction.
    const User user("app", User::catalogues_read_only);
    test::Catalogues("app").add_film({.id = "stock", .caption = "Stock"});
    test::Catalogues catalogues("app");
    catalogues.add_print({.id = "paper"});
    catalogues.add_camera({.id = "log", .vendor = "B", .model = "Big"});
    catalogues.add_camera({.id = "flat", .vendor = "B", .model = "Big"});
    catalogues.add_camera({.id = "raw", .vendor = "A", .model = "Small"});

    EXPECT_EQ(user.get_film_profile_storage().get_by_index(0, -1).value().caption, "Stock");
    EXPECT_THAT(user.get_print_profile_storage().get_ids(-1), ElementsAre("paper"));
    const camera::ProfileStorage& cameras = user.get_camera_profile_storage();
    EXPECT_EQ(cameras.get_vendors().size(), 2u);
    EXPECT_EQ(cameras.get_models("B").at(0).caption, "Big");
    EXPECT_EQ(cameras.get_list("B", "Big", -1).size(), 2u);
}

TEST(UserHolder, TakesOverOlderPreferencesOnlyWhenItHasNone) {
    const auto inherited = [](const std::string& app_id, const std::string& older_bytes) {
        test::write_file(data_home() + "/old/preferences.json", older_bytes);
        return UserHolder(app_id, "old", UserHolder::all_writable).get_defaults("k").value().dump();
    };
    EXPECT_EQ(inherited("new", "\x81\xa1k\x01"), "1");
    EXPECT_EQ(test::read_file(data_home() + "/old/preferences.json"), "\x81\xa1k\x01");
    // "new" got its own preferences from the first call, so the changed older file no longer
    // counts and the answer stays 1.
    EXPECT_EQ(inherited("new", "\x81\xa1k\x02"), "1");
    EXPECT_EQ(inherited("another", "damaged"), "null");
}

TEST(Account, KeepsDataUnderTheHomeFolderUnlessToldAnAbsolutePath) {
    const char* home = std::getenv("HOME");
    if (!home) GTEST_SKIP() << "HOME is not set";
    for (const char* unusable : {"", "relative"}) {
        setenv("XDG_DATA_HOME", unusable, 1);
        EXPECT_EQ(Account::current().data_home, home + std::string("/.local/share"));
    }
}

TEST(Account, TheHostUuidAlwaysHas37Characters) {
    const test::TemporaryFolder folder;
    EXPECT_EQ(host_uuid(folder / "id"), std::string(37, '\0'));
    test::write_file(folder / "id", "uninitialized\n");
    EXPECT_EQ(host_uuid(folder / "id"), std::string(37, '\0'));
    test::write_file(folder / "id", "0123456789abcdef00112233445566ff\n");
    // 32 digits and four hyphens make 36 characters, and the closing null is the 37th. A missing
    // or unusable file gives 37 nulls, so the length never varies here.
    EXPECT_EQ(host_uuid(folder / "id"), std::string("01234567-89ab-cdef-0011-2233445566ff") + '\0');
}

}  // namespace
}  // namespace vorlane::platform
