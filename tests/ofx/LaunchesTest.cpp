/*
 * Presses the buttons that start companion applications and checks what those receive, what the
 * user is told and what is left behind. Installation copies a bundle into a temporary folder and
 * puts shell scripts where the applications belong; each script records its arguments for the test
 * to read back. The Launches fixture loads an effect from such a copy, together with a catalogue
 * that holds one film. The StateFile tests at the end cover the file that carries the state to an
 * application, without any effect.
 */
#include <fstream>
#include <future>
#include <sstream>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "color/StreamInput.h"
#include "ofx/Rig.h"
#include "ofx/plugin/StateFile.h"
#include "support/Catalogues.h"
#include "support/Files.h"
#include "support/StalledWrites.h"

namespace vorlane::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kFilmId[] = "com.vorlane.film.v5";

// Matches a list that holds exactly one message, of the error type. The text may be a plain string
// or another matcher.
auto one_error(auto text) {
    return ElementsAre(testing::AllOf(testing::Field(&host::Message::type, kOfxMessageError),
                                      testing::Field(&host::Message::text, text)));
}

/// A copy of a bundle, in which scripts stand for the companion applications.
class Installation {
public:
    // The path is made canonical because tests compare it as text with what the scripts receive,
    // and a temporary folder may be reached through a link. The space in "a b" exposes a launch
    // that splits its command line at blanks.
    explicit Installation(const std::string& name)
        : path_(fs::canonical(folder_.path()) / "a b" / (name + ".ofx.bundle")) {
        // The parent folder has to exist before the copy, which does not create missing parents.
        fs::create_directories(path_);
        fs::copy(bundle_path(name), path_, fs::copy_options::recursive);
    }

    /// The script runs in this object's folder, and notes its arguments there first. Returns its path.
    fs::path add_application(const std::string& name, const std::string& commands = "") const {
        const fs::path script = path_ / "Contents/apps" / (name + ".app") / "Contents/MacOS" / name;
        // Changing the folder first lets commands use plain relative names such as state or gate.
        // One argument goes on each line, so an argument with spaces stays in one piece, and each
        // run overwrites the list of the run before.
        write_file(script, "#!/bin/sh\ncd " + folder_ / "" + "\nprintf '%s\\n' \"$@\" > arguments\n" + commands);
        fs::permissions(script, fs::perms::owner_all);
        return script;
    }

    std::vector<std::string> arguments() const {
        std::vector<std::string> arguments;
        // If no script has run, the file is absent, the stream fails to open and the list stays
        // empty. Tests rely on that to show that nothing was started.
        std::ifstream file(folder_ / "arguments");
        for (std::string line; std::getline(file, line);) arguments.push_back(line);
        return arguments;
    }

    std::string path() const { return path_; }
    std::string operator/(std::string_view name) const { return folder_ / name; }

private:
    // Must stay ahead of path_, whose initializer reads it; members are initialized in the order
    // of declaration.
    TemporaryFolder folder_;
    fs::path path_;
};

class Launches : public testing::Test {
protected:
    /// Other tests export at the same time; the film's identifier tells our files from theirs.
    bool left_a_state_file() const {
        return std::ranges::any_of(fs::directory_iterator("/tmp"), [&](const fs::path& file) {
            // The extension is checked first, so only presets are opened and searched.
            return file.extension() == ".qzpreset" && read_file(file).find(film.id) != std::string::npos;
        });
    }

    // The order of these members matters: the bundle is loaded from the installed copy, and the
    // instance is created last, when the film is already in the catalogue.
    const Installation installed{"VorlaneFilm"};
    Catalogues catalogues{kFilmId};
    const common::profile::ProfileInfo film =
        catalogues.add_film({.id = "stock-" + std::to_string(getpid()), .caption = "Stock"});
    const host::Bundle bundle{installed.path()};
    host::Instance effect{bundle};
};

TEST_F(Launches, TheLutGeneratorGetsTheStateInAPrivateFile) {
    // The state file is the tenth argument. The braces are needed, as a shell reads $10 as the
    // first argument followed by 0, and -p keeps the permissions for the check below. The script
    // has to take a copy because the original is gone once the press returns.
    installed.add_application("Lumivane", "cp -p \"${10}\" state");
    effect.set({{"grainAmount", 33}, {"inputSource", "Rec.2020"}, {"filmBreathEnabled", true}});
    effect.render(host::Picture(8, 8));
    // A host renders nothing for these two.
    effect.set({{"sizeSelector", "Normal (33x33x33)"}, {"exportDisableInputTransform", true}});
    effect.press("exportButton");

    EXPECT_THAT(effect.take_messages(), IsEmpty());
    EXPECT_THAT(installed.arguments(), ElementsAre("-c", kFilmId, "--title", "Vorlane LUT Generator", "--gpu-lib-path",
                                                   installed.path() + "/Contents/Resources/default.metallib",
                                                   "--installation-path", installed.path(), "--profile-state-file",
                                                   testing::MatchesRegex("/tmp/com.vorlane.film.v5_[0-9]+.qzpreset")));
    EXPECT_EQ(fs::status(installed / "state").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(left_a_state_file());
    EXPECT_THAT(logged(), testing::HasSubstr(" **** Vorlane open lut generator: done... "));

    State state;
    std::ifstream file(installed / "state");
    // A false result means that the state was restored. The test stops otherwise, since the checks
    // below would only see defaults.
    ASSERT_FALSE(state.restore(file, *catalogues.user(), std::make_shared<processor::ofx::StreamInputOfx>()));
    EXPECT_EQ(state.grain_options.amount.value, 33);
    EXPECT_EQ(state.export_options.options.resolution, 1);
    EXPECT_FALSE(state.export_options.enabled.camera_profile);
    EXPECT_EQ(state.print_options.exposure, 0) << "one frame's film breath must not be baked into the LUT";
    EXPECT_EQ(state.input.space.id, "rec_2020_g22");
    EXPECT_EQ(state.film.profile.get_id(), film.id);
}

TEST_F(Launches, AStateThatCannotBeStoredStartsNothing) {
    // The application is present, so the empty argument list shows that it was not started, and
    // not merely that it could not be found.
    installed.add_application("Lumivane");
    effect.set("inputSource", "camera");
    effect.press("exportButton");

    EXPECT_THAT(effect.take_messages(), one_error("Camera profile has not been found..."));
    EXPECT_THAT(installed.arguments(), IsEmpty());
}

TEST_F(Launches, AnApplicationThatIsMissingOrCannotStartGivesOneError) {
    for (const auto& [button, application] :
         {std::pair{"exportButton", "Lumivane"}, {"printDownloadButton", "Carradock"}}) {
        effect.press(button);
        EXPECT_THAT(effect.take_messages(), one_error(testing::Not(IsEmpty()))) << button;

        // First the application is missing altogether, then it exists but may only be read, not
        // executed. Each failure must yield one message of its own.
        fs::permissions(installed.add_application(application), fs::perms::owner_read);
        effect.press(button);
        EXPECT_THAT(effect.take_messages(), one_error(testing::Not(IsEmpty()))) << button;
    }
    EXPECT_FALSE(left_a_state_file());
}

TEST_F(Launches, WhatTheDownloaderAddsIsOfferedWhenTheButtonReturns) {
    Catalogues server("server");
    const std::string database = "/film_profiles_1_2.db";
    // Stands for a download by replacing the user's database with that of a second catalogue.
    installed.add_application(
        "Carradock", "cp " + server.user()->get_storage_dir() + database + " " + catalogues.user()->get_storage_dir());

    std::vector<std::string> films;
    for (const char* button : {"cameraDownloadButton", "filmDownloadButton", "printDownloadButton"}) {
        // The server gains one film per round, so the expected list grows from one caption to
        // three. The fixture's own film is not in it, because the whole database file was
        // replaced.
        films.push_back(server.add_film({.id = button}).caption);
        effect.press(button);
        EXPECT_EQ(effect.parameter("profileList").options(), films);
    }
    EXPECT_THAT(effect.take_messages(), IsEmpty());
    EXPECT_THAT(installed.arguments(), ElementsAre("--container", kFilmId, "--title", "Vorlane False Colors"));
}

TEST_F(Launches, RendersGoOnWhileAnApplicationRuns) {
    // Opening a named pipe blocks until its other end is opened as well, which lets the test and
    // the script wait for each other without timing.
    ASSERT_EQ(mkfifo((installed / "gate").c_str(), S_IRWXU), 0);
    for (const auto& [button, application] :
         {std::pair{"exportButton", "Lumivane"}, {"filmDownloadButton", "Carradock"}}) {
        installed.add_application(application, "cat gate");
        // Must be declared before the gate. At the end of the round the gate closes first, which
        // ends the script, and only then does the future wait for the press; the other way round,
        // both would wait forever.
        auto pressing = std::async(std::launch::async, &host::Instance::press, &effect, button);
        // Opens once the script has started, which then runs until it closes.
        const std::ofstream gate(installed / "gate");
        // Runs while the script is still held at the gate, so a render that waited for the press
        // would never return.
        effect.render(host::Picture(8, 8));
    }
    EXPECT_THAT(effect.take_messages(), IsEmpty());
}

TEST(Downloader, IsToldOfAnEffectWithoutPrintMedia) {
    const Installation installed("VorlaneFalseColors");
    installed.add_application("Carradock");
    const host::Bundle bundle(installed.path());
    host::Instance(bundle).report_change("updateButton", kOfxChangeUserEdited, 0);

    EXPECT_THAT(installed.arguments(), ElementsAre("--container", "com.vorlane.false_colors.v5", "--title",
                                                   "Vorlane False Colors", "--disable-print-media"));
}

TEST(StateFile, NeverWritesThroughWhatHasItsName) {
    const TemporaryFolder folder;
    const std::string app_id = folder.path().filename();
    write_file(folder / "precious", "precious");
    std::vector<std::string> links;
    // Occupies the names of the next 100 seconds, since the file name contains the time and the
    // second in which the file is made cannot be foreseen.
    for (std::time_t second = std::time(nullptr); links.size() < 100; ++second) {
        links.push_back("/tmp/" + app_id + "_" + std::to_string(second) + ".qzpreset");
        fs::create_symlink(folder / "precious", links.back());
    }

    // Two files for the same identifier, made right after each other, must get different names as
    // well.
    const ofx::StateFile first(app_id, "first");
    const ofx::StateFile second(app_id, "second");
    // The links go before the contents are read: a state file that had taken one of their names
    // would be deleted here, and its check would fail.
    for (const std::string& link : links) fs::remove(link);

    EXPECT_EQ(read_file(folder / "precious"), "precious");
    EXPECT_EQ(read_file(first.path()), "first");
    EXPECT_EQ(read_file(second.path()), "second");
    EXPECT_THROW(ofx::StateFile("no/such/folder", ""), std::system_error);
}

TEST(StateFile, IsGivenUpOnADeviceThatTakesNothing) {
    if (!writes_can_be_stalled()) GTEST_SKIP() << "no device that takes nothing can be made on this architecture";
    const auto store_on_a_stalled_device = [] {
        // The signal ends the child process, which then counts as a failure instead of a hang.
        alarm(10);  // in place of a loop without end
        // The file will get the lowest free descriptor.
        const int next = dup(STDERR_FILENO);
        // Closing the duplicate frees its number for the next file that is opened, so nothing else
        // may open one before the state file does.
        close(next);
        stall_writes_to(next);
        try {
            const ofx::StateFile file("stalled_" + std::to_string(getpid()), "state");
        } catch (const std::system_error& error) {
            // The exit code carries the result out of the child: 0 for the expected error, 1 for
            // another system error, 2 if nothing was thrown.
            _exit(error.code() == std::errc::no_space_on_device ? 0 : 1);
        }
        _exit(2);
    };
    // The call runs in a child process, so neither the alarm nor the stalled descriptor reaches
    // the other tests.
    EXPECT_EXIT(store_on_a_stalled_device(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace vorlane::test
