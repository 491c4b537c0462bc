/*
 * Checks storing a State to a stream and restoring it, with films, print media and cameras looked
 * up by identifier in a user's catalogues. The fixture fills temporary catalogues with one profile
 * of each kind and selects them in a state. Storing resolves these references in a copy and writes
 * that. Restoring reads the text first and then resolves film, print and camera in that order, so
 * an error leaves a partly restored state, which some tests examine.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "color/StreamInput.h"
#include "core/Hash.h"
#include "state/State.h"
#include "state/StateJson.h"
#include "support/Catalogues.h"

namespace vorlane {
namespace {

using testing::HasSubstr;

/// A state that has chosen a film, a print medium and a camera from the catalogues.
class StateFile : public testing::Test {
protected:
    // The catalogue entries already exist here, since the member initialisers below run before
    // this body. The tests need the last source space to be one that calls for a camera profile;
    // with the identity space the camera would be ignored. The print is flagged because an
    // unflagged one counts as not chosen.
    StateFile() {
        film().set_id("film");
        print().set_id("print");
        print().is_exist = true;
        camera().set_id("camera");
        state.input.space = streams->get_source().back();
    }

    State::CLutFile& film() { return state.film.profile; }
    State::CLutFile& print() { return state.print_options.print_media.profile; }
    State::CLutFile& camera() { return state.input.camera.profile; }

    nlohmann::json stored() {
        std::stringstream file;
        EXPECT_EQ(state.store(file, user).value(), 0);
        return nlohmann::json::parse(file)["state"];
    }

    /// Replaces `state` by what a fresh one makes of its text.
    Error restore() {
        // The text has to be taken before the state is reset. After a failure, state holds
        // whatever was restored up to that point.
        std::istringstream file(to_json_text(state));
        state = {};
        return state.restore(file, user, streams);
    }

    // Named after the running test, which keeps the catalogues of different tests apart. It must
    // stay the first of these members, because the user reference and the paths are initialised
    // from it.
    test::Catalogues catalogues{testing::UnitTest::GetInstance()->current_test_info()->name()};
    const platform::User& user = *catalogues.user();
    const std::string film_path = catalogues.add_film({.id = "film"}).local_path;
    const std::string print_path = catalogues.add_print({.id = "print"}).local_path;
    const std::string camera_path = catalogues.add_camera({.id = "camera"}).local_path;
    const std::shared_ptr<processor::StreamInput> streams = std::make_shared<processor::ofx::StreamInputOfx>();
    State state;
};

TEST_F(StateFile, StoresACopyWhoseReferencesAreResolved) {
    // Compared again after storing, to show that paths and flags were filled in on a copy only.
    const std::string before = to_json_text(state);
    const auto document = stored();
    EXPECT_EQ(to_json_text(state), before);

    const auto expect = [](const auto& section, bool exists, const std::string& path, const std::string& cache_dir) {
        EXPECT_EQ(section["profile"]["is_exist"], exists) << path;
        EXPECT_EQ(section["profile"]["path_hash"], hash(path)) << path;
        EXPECT_EQ(section["profile"]["cache_dir_hash"], hash(cache_dir)) << path;
    };
    // The fixture flags neither film nor camera. The film is nevertheless stored as existing
    // because it was found, while the camera keeps its false although its path is resolved.
    expect(document["film"], true, film_path, user.get_film_cache_dir());
    expect(document["print_options"]["print_media"], true, print_path, user.get_print_cache_dir());
    expect(document["input"]["camera"], false, camera_path, user.get_camera_cache_dir());
}

TEST_F(StateFile, StoresWithoutAFilmOrAPrintButNotWithoutItsCamera) {
    // The catalogue does have this print, so a false in the document comes from the flag and not
    // from a failed lookup.
    print().is_exist = false;
    EXPECT_EQ(stored()["print_options"]["print_media"]["profile"]["is_exist"], false) << "it was not chosen";

    // All three are flagged but unknown. Only the camera makes storing fail, and it must do so
    // before anything reaches the stream.
    for (auto* file : {&film(), &print(), &camera()}) {
        file->set_id("gone");
        file->is_exist = true;
    }
    std::ostringstream file;
    EXPECT_THAT(state.store(file, user).message(), HasSubstr("Camera profile has not been found"));
    EXPECT_EQ(file.str(), "");

    // The identity space needs no camera, so the same state can now be stored, with film and print
    // marked as not existing.
    state.input.space = stream_space_identity();
    const auto document = stored();
    EXPECT_EQ(document["film"]["profile"]["is_exist"], false);
    EXPECT_EQ(document["print_options"]["print_media"]["profile"]["is_exist"], false);
}

TEST_F(StateFile, ReportsAStreamThatFails) {
    // Every write to the Linux device /dev/full fails for want of space. The third stream reports
    // this by throwing, which store() must turn into the same error 400.
    std::ofstream unopened, full("/dev/full"), throwing("/dev/full");
    throwing.exceptions(std::ios::badbit);
    for (auto* file : {&unopened, &full, &throwing}) EXPECT_EQ(state.store(*file, user).value(), 400);
}

TEST_F(StateFile, RestoresTheSpaceAndTheProfilesByTheirIdentifiers) {
    // Only the identifier of the space counts: the made-up name is replaced by the real one, and
    // the disabled camera profile is switched on again.
    state.input.space = {.id = "camera", .name = "Anything"};
    state.input.camera.enabled = false;
    // The catalogue still lists the print, so its path is restored, but without the file it is
    // marked as not existing. This is no error.
    std::filesystem::remove(print_path);
    ASSERT_EQ(restore().value(), 0);

    EXPECT_EQ(state.input.space.name, "Choose Camera");
    EXPECT_TRUE(state.input.camera.enabled);
    EXPECT_FALSE(state.film.compression_enabled);
    const auto facts = [](const State::CLutFile& file) {
        return std::tuple(file.is_exist, file.get_path(), file.get_cache_dir());
    };
    EXPECT_EQ(facts(film()), std::tuple(true, film_path, user.get_film_cache_dir()));
    EXPECT_EQ(facts(print()), std::tuple(false, print_path, user.get_print_cache_dir()));
    EXPECT_EQ(facts(camera()), std::tuple(true, camera_path, user.get_camera_cache_dir()));
}

TEST_F(StateFile, RestoresWithoutAPrintOrAKnownSpace) {
    // Unlike a film or a camera, an unknown print does not stop the restoring.
    print().set_id("gone");
    state.input.space.id = "unknown";
    ASSERT_EQ(restore().value(), 0);
    EXPECT_FALSE(print().is_exist);
    // An unknown space falls back to the identity, under which no camera is looked up and film
    // compression is on, in contrast to the camera space above.
    EXPECT_EQ(state.input.space, stream_space_identity());
    EXPECT_EQ(camera().get_path(), "");
    EXPECT_TRUE(state.film.compression_enabled);
}

TEST_F(StateFile, StopsRestoringAtAMissingFilmOrCamera) {
    film().set_id("gone");
    // Survives the error because the whole text is read before the film is looked up. The empty
    // paths below show that print and camera were not reached.
    state.film.iso_index = 2;
    EXPECT_THAT(restore().message(), HasSubstr("Film profile has not been found"));
    EXPECT_EQ(state.film.iso_index, 2);
    EXPECT_EQ(print().get_path() + camera().get_path(), "");

    // The failed restore left the other settings in place, so only the identifiers need changing.
    // This time the print path is set, since the print is resolved before the missing camera.
    film().set_id("film");
    camera().set_id("gone");
    EXPECT_THAT(restore().message(), HasSubstr("Camera profile has not been found"));
    EXPECT_EQ(print().get_path(), print_path);
}

TEST_F(StateFile, GivesError400ForDamagedText) {
    // Valid JSON that lacks the class version, which is the first key the reader asks for in the
    // state.
    std::istringstream file(R"({"state": {}})");
    const Error error = state.restore(file, user, streams);
    EXPECT_EQ(error.value(), 400);
    EXPECT_EQ(error.message(), "JSON Parsing failed - provided NVP (cereal_class_version) not found");
}

}  // namespace
}  // namespace vorlane
