/*
 * Gives each camera test a temporary folder, storages that read or write in it, and a separate SQL
 * shell on the same database file.
 */
#pragma once

#include <cstdlib>

#include <gmock/gmock.h>

#include "camera/ProfileStorage.h"
#include "support/Files.h"
#include "support/SqliteShell.h"

namespace vorlane::platform::camera {

class CameraCatalogue : public testing::Test {
protected:
    // Keeps test mode from leaking into later tests.
    ~CameraCatalogue() override { unsetenv("VORLANE_TEST_MODE_PROFILES"); }

    ProfileStorage reader() const { return ProfileStorage(folder.path(), true); }
    ProfileStorage writer() const { return ProfileStorage(folder.path(), false); }
    static void enter_test_mode() { setenv("VORLANE_TEST_MODE_PROFILES", "", 1); }

    // Must stay before `sql`, whose path is built from it.
    test::TemporaryFolder folder;
    test::SqliteShell sql{folder / "camera_profile_1_2.db"};
};

}  // namespace vorlane::platform::camera
