/*
 * Drives the effect's camera, film and print menus through a host instance and checks what they
 * offer, what they save and which state a render gets. A test fills the catalogues, builds an
 * `Effect`, changes parameters, then reads back options, switches or `frame()`. Menus hold
 * positions, which shift as catalogues grow, so a saved identifier or hash has to win over them.
 * Entries added after an effect exists reach its menus through `refresh()`.
 */
#include <gmock/gmock.h>

#include "core/Hash.h"
#include "core/Singleton.h"
#include "ofx/Rig.h"
#include "state/PrintList.h"
#include "support/Catalogues.h"
#include "support/SqliteShell.h"

namespace vorlane::test {
namespace {

using testing::ElementsAre;

class Selectors : public testing::Test {
protected:
    // The print list is reached through a singleton, so it can outlive a test and is read again
    // here. The body runs after the members are built, hence after `catalogues`.
    Selectors() { Singleton<Settings::Main::Print::film_print_list>::Instance().reload(); }

    // Beta has two models and B2 two formats, so each menu level has something to tell apart. The
    // captions Log and Raw recur; the ids do not.
    void add_cameras() {
        catalogues.add_camera({.id = "a-log", .caption = "Log", .vendor = "Alpha", .model = "A1"});
        catalogues.add_camera({.id = "b1-raw", .caption = "Raw", .vendor = "Beta", .model = "B1"});
        catalogues.add_camera({.id = "b2-log", .caption = "Log", .vendor = "Beta", .model = "B2"});
        catalogues.add_camera({.id = "b2-raw", .caption = "Raw", .vendor = "Beta", .model = "B2"});
    }

    void add_films(std::initializer_list<std::string> ids) {
        for (const std::string& id : ids) catalogues.add_film({.id = id, .caption = "Film " + id});
    }

    const platform::User& user() const { return *catalogues.user(); }

    const host::Settings camera_choice = {
        {"inputSource", "camera"}, {"inputVendor", "Beta"}, {"inputModel", "B2"}, {"inputFormat", "Raw"}};
    Catalogues catalogues{kRigId};
    const Rig rig{kAllFeatures};
};

TEST_F(Selectors, EachStepOfTheCameraChoiceOpensTheNext) {
    add_cameras();
    Effect effect(rig);
    const auto enabled = [&] {
        return std::vector{effect.is_enabled("inputVendor"), effect.is_enabled("inputModel"),
                           effect.is_enabled("inputFormat"),
                           effect.is_shown("cameraExposureComp") && effect.is_enabled("cameraExposureComp")};
    };
    EXPECT_THAT(effect.options("inputVendor"), ElementsAre("Select..."));
    EXPECT_THAT(enabled(), ElementsAre(false, false, false, false));

    effect.set("inputSource", "camera");
    EXPECT_THAT(effect.options("inputVendor"), ElementsAre("Select...", "Alpha", "Beta"));
    EXPECT_THAT(enabled(), ElementsAre(true, false, false, false));

    effect.set("inputVendor", "Beta");
    EXPECT_THAT(effect.options("inputVendor"), ElementsAre("Deselect", "Alpha", "Beta"));
    EXPECT_THAT(effect.options("inputModel"), ElementsAre("Select...", "B1", "B2"));
    EXPECT_THAT(enabled(), ElementsAre(true, true, false, false));

    effect.set({{"inputModel", "B2"}, {"inputFormat", "Raw"}});
    EXPECT_THAT(effect.options("inputFormat"), ElementsAre("Deselect", "Log", "Raw"));
    EXPECT_THAT(enabled(), ElementsAre(true, true, true, true));

    // The value is put at time 10 and read back there. B1 also has a Raw format, yet changing the
    // model drops the format and sets the exposure back to 0.
    effect.set("cameraExposureComp", 2, 10);
    effect.set("inputModel", "B1");
    EXPECT_EQ(effect.get("inputFormatId"), "");
    EXPECT_EQ(effect.parameter("cameraExposureComp").value(10), 0);

    // Entry 0 undoes the choice and takes the model with it; the vendor menu stays open because
    // the source is still a camera.
    effect.set("inputVendor", "Deselect");
    EXPECT_EQ(effect.get("inputModelId"), "");
    EXPECT_THAT(enabled(), ElementsAre(true, false, false, false));
}

TEST_F(Selectors, TheChosenCameraReachesTheStateWhileTheSourceIsACamera) {
    add_cameras();
    Effect effect(rig);
    effect.set(camera_choice);
    effect.set("cameraExposureComp", 2);
    effect.frame();

    State state = effect.frame();
    EXPECT_TRUE(state.input.camera.profile.is_exist);
    EXPECT_EQ(state.input.camera.profile.get_path(), user().get_camera_lut_path("b2-raw"));
    EXPECT_EQ(state.input.camera.profile.get_cache_dir(), user().get_camera_cache_dir());
    EXPECT_EQ(state.input.camera.exposure.compensation, 0.5f);
    EXPECT_FALSE(state.film.compression_enabled);

    // Another source takes the camera's correction out of the state: the exposure goes from 0.5 to
    // 0 and compression comes back on.
    effect.set("inputSource", "Rec.2020");
    state = effect.frame();
    EXPECT_EQ(state.input.space.id, "rec_2020_g22");
    EXPECT_EQ(state.input.camera.exposure.compensation, 0);
    EXPECT_TRUE(state.film.compression_enabled);
}

TEST_F(Selectors, TheCameraComesBackFromItsSavedIdentifiers) {
    add_cameras();
    Effect original(rig);
    original.set(camera_choice);
    // Added after the choice, this vendor sorts first: entry 0, Aardvark 1, Alpha 2, Beta 3. Beta
    // was at 2 before, so a restored position would point at Alpha.
    catalogues.add_camera({.id = "early", .vendor = "Aardvark", .model = "Z"});

    Effect reopened(rig, original.save());
    reopened.set("inputSource", "camera");
    EXPECT_EQ(reopened.get("inputVendor"), 3);
    EXPECT_EQ(reopened.frame().input.camera.profile.get_id(), "b2-raw");

    // An id that the catalogue lacks puts the menu on entry 0 but is itself kept. The frame then
    // has no camera profile and compresses, although the source is a camera.
    reopened.parameter("inputFormatId").store("withdrawn");
    reopened.refresh();
    EXPECT_EQ(reopened.get("inputFormat"), 0);
    EXPECT_EQ(reopened.get("inputFormatId"), "withdrawn");
    EXPECT_FALSE(reopened.frame().input.camera.profile.is_exist);
    EXPECT_TRUE(reopened.frame().film.compression_enabled);
}

TEST_F(Selectors, AnEmptyCatalogueOffersItsDownloadUntilItIsFilled) {
    const char* buttons[] = {"cameraDownloadButton", "filmDownloadButton", "printDownloadButton"};
    Effect effect(rig);
    EXPECT_FALSE(effect.is_shown("cameraDownloadButton"));
    effect.set("inputSource", "camera");
    for (const char* button : buttons) EXPECT_TRUE(effect.is_shown(button)) << button;
    EXPECT_THAT(effect.options("profileList"), ElementsAre("Update Profiles"));
    EXPECT_FALSE(effect.is_enabled("profileList"));
    // Three print media are there without a catalogue, so this menu has choices even while its
    // download is offered.
    EXPECT_THAT(effect.options("printProfileList"),
                ElementsAre("Linear", "Cineon Film Log", "Kodak Endura Glossy Paper"));

    add_cameras();
    add_films({"a"});
    catalogues.add_print({.id = "P"});
    effect.refresh();
    for (const char* button : buttons) EXPECT_FALSE(effect.is_shown(button)) << button;
    EXPECT_THAT(effect.options("profileList"), ElementsAre("Film a"));
    EXPECT_TRUE(effect.is_enabled("profileList"));
    EXPECT_EQ(effect.parameter("profileList").properties.get<std::string>(kOfxParamPropHint), "Choose Film Profile");
}

TEST_F(Selectors, TheChosenFilmSurvivesARenumbering) {
    add_films({"b", "c", "kodak-vision3-250d"});
    Effect effect(rig);
    // Film positions count from 0 with no prompt entry: b is 0, c is 1 and kodak-vision3-250d is
    // 2.
    EXPECT_EQ(effect.parameter("profileList").properties.get<int>(kOfxParamPropDefault), 2);

    effect.set("profileList", "Film c");
    // The parameter holds the low 32 bits of the hash as a signed number, so it can be negative.
    EXPECT_EQ(effect.get("profileHash"), static_cast<int32_t>(hash("c") & 0xFFFFFFFF));
    EXPECT_EQ(effect.frame().film.profile.get_path(), user().get_film_lut_path("c"));
    EXPECT_EQ(effect.frame().film.profile.get_cache_dir(), user().get_film_cache_dir());

    // As by another instance's download, which this one does not hear of.
    add_films({"a"});
    // The catalogue now starts a, b, c, so the menu's position 1 would mean b; the hash keeps the
    // film at c. `refresh()` then moves the menu to 2.
    EXPECT_EQ(effect.frame().film.profile.get_id(), "c");

    effect.refresh();
    EXPECT_EQ(effect.get("profileList"), 2);
    EXPECT_EQ(effect.frame().film.profile.get_id(), "c");

    // Four films take positions 0 to 3, so 4 is past the end, and the hash still names c.
    effect.parameter("profileList").store(4);
    EXPECT_EQ(effect.frame().film.profile.get_id(), "c");
}

TEST_F(Selectors, AFilmThatCannotBeReadDoesNotShiftTheOthers) {
    add_films({"a", "b", "c", "d"});
    const SqliteShell database(user().get_storage_dir() + "/film_profiles_1_2.db");
    // The row of b stays in the table, but the menu leaves it out. Film d is then at position 2
    // although its row is the fourth; taking the position as a row index would give c.
    database("UPDATE profiles SET data = x'c1' WHERE id = 'b'");
    Effect effect(rig);
    EXPECT_THAT(effect.options("profileList"), ElementsAre("Film a", "Film c", "Film d"));

    effect.set("profileList", "Film d");
    EXPECT_EQ(effect.frame().film.profile.get_id(), "d");
}

TEST_F(Selectors, ThePrintMediumIsSavedByItsHash) {
    catalogues.add_print({.id = "Q"});
    Effect original(rig);
    EXPECT_FALSE(original.is_enabled("printIndexISO"));
    original.set({{"printProfileList", "Q"}, {"printIndexISO", 1.5}});
    EXPECT_TRUE(original.is_enabled("printIndexISO"));

    // With Q alone the list was Linear 0, Cineon Film Log 1, Q 2, Kodak Endura 3. P pushes Q to 3,
    // so a saved position 2 would come back as P.
    catalogues.add_print({.id = "P"});
    Effect reopened(rig, original.save());
    EXPECT_THAT(reopened.options("printProfileList"),
                ElementsAre("Linear", "Cineon Film Log", "P", "Q", "Kodak Endura Glossy Paper"));
    EXPECT_EQ(reopened.get("printProfileList"), 3);
    EXPECT_TRUE(reopened.is_enabled("printIndexISO"));
    const State::FilmProfile media = reopened.frame().print_options.print_media;
    EXPECT_EQ(media.profile.get_path(), user().get_print_lut_path("Q"));
    EXPECT_EQ(media.profile.get_cache_dir(), user().get_print_cache_dir());
    EXPECT_EQ(media.iso_index, 1.5f);

    // Leaving Q for Linear disables the ISO index and clears its 1.5 to 0.
    reopened.set("printProfileList", "Linear");
    EXPECT_FALSE(reopened.is_enabled("printIndexISO"));
    EXPECT_EQ(reopened.get("printIndexISO"), 0);
}

TEST_F(Selectors, ThePrintMediumSetsItsSwitches) {
    catalogues.add_print({.id = "P"});
    Effect effect(rig);
    // Whether it has a LUT, compensates for paper, normalises, and prints in the Cineon space.
    const auto switches = [&](int position) {
        effect.parameter("printProfileList").store(position);
        const State state = effect.frame();
        return std::vector{state.print_options.print_media.profile.is_exist, state.film.compensate_paper,
                           state.film.profile.normalize, state.print_options.cineon_print_space};
    };
    EXPECT_THAT(switches(0), ElementsAre(false, false, true, false));
    EXPECT_THAT(switches(2), ElementsAre(true, true, false, false));
    // The list ends at position 3, Kodak Endura. Position 4 has no LUT either, but still
    // compensates for paper.
    EXPECT_THAT(switches(4), ElementsAre(false, true, false, false)) << "outside the list";
    EXPECT_THAT(switches(3), ElementsAre(false, false, false, false));
    EXPECT_THAT(switches(1), ElementsAre(false, true, false, true));

    // With the correction off, the Cineon entry gives the same four switches as Linear did above.
    effect.set("printCorrectionEnabled", false);
    EXPECT_THAT(switches(1), ElementsAre(false, false, true, false));
}

}  // namespace
}  // namespace vorlane::test
