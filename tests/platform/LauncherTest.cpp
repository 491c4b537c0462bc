/*
 * Starts real shell scripts, packed as application bundles, to check how `Launcher` passes
 * arguments, reports exits and fails. A test calls `set_url`, adds arguments or an exit handler,
 * then calls `open`, which waits for the exit unless given false. Some scripts leave their
 * findings in the temporary folder for the test to read.
 */
#include <csignal>
#include <future>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/Launcher.h"
#include "support/Files.h"

namespace vorlane::platform {
namespace {

namespace fs = std::filesystem;

class Launching : public testing::Test {
protected:
    /// Makes an application of the shell script, which runs in the test's folder.
    std::string application(const std::string& script) {
        test::write_file(executable, "#!/bin/sh\ncd '" + folder.path().string() + "'\n" + script + "\n");
        fs::permissions(executable, fs::perms::owner_all);
        return bundle;
    }

    test::TemporaryFolder folder;
    const std::string bundle = folder / "My App.v2.app";
    // The executable bears the bundle's name less its last extension alone, so the dot in "My
    // App.v2" stays.
    const std::string executable = bundle + "/Contents/MacOS/My App.v2";
    Launcher launcher;
};

TEST_F(Launching, PassesArgumentsAsTheyAreAndReportsTheExit) {
    ASSERT_FALSE(launcher.set_url(application(R"(printf '[%s]' "$@" >arguments; printf $$ >pid; exit 3)") + "/"));
    launcher.set_arguments({"two words", "; $(exit 9) 'é'"});
    // This call adds to the one before: three arguments arrive, the empty one included. `printf`
    // repeats its format for each, so the brackets show where one ends.
    launcher.set_arguments({""});
    std::string reported;
    launcher.set_on_exit([&](int pid, int status) { reported = std::to_string(pid) + ":" + std::to_string(status); });

    ASSERT_FALSE(launcher.open());
    EXPECT_EQ(test::read_file(folder / "arguments"), "[two words][; $(exit 9) 'é'][]");
    EXPECT_EQ(reported, test::read_file(folder / "pid") + ":3");
    EXPECT_EQ(std::to_string(launcher.get_pid()) + ":3", reported);
    EXPECT_FALSE(Launcher::get_status(launcher.get_pid())) << "a zombie is left";
    EXPECT_EQ(launcher.open().value(), 400);
}

TEST_F(Launching, TheApplicationInheritsNoOpenFile) {
    // Opened without O_CLOEXEC, so a plain fork and exec would pass it on. Finding the script in
    // the listing shows that the listing worked; the second check alone would pass on an empty
    // file.
    const int inheritable = open((folder / "locked.db").c_str(), O_CREAT | O_RDWR, 0600);
    launcher.set_url(application("ls -l /proc/$$/fd/ >files"));
    ASSERT_FALSE(launcher.open());
    close(inheritable);
    EXPECT_THAT(test::read_file(folder / "files"), testing::HasSubstr("My App.v2"));
    EXPECT_THAT(test::read_file(folder / "files"), testing::Not(testing::HasSubstr("locked.db")));
}

TEST_F(Launching, WithoutWaitingReportsTheExitLaterEvenIfTheHostIgnoresTheSignal) {
    std::promise<int> status;
    launcher.set_url(application("exec sleep 60"));
    launcher.set_on_exit([&](int, int value) { status.set_value(value); });
    // An ignored signal stays ignored through fork and exec, so unless the launcher resets it,
    // sleep would outlast the SIGTERM and the test would wait 60 seconds. `exec` gives sleep the
    // shell's pid, the one signalled.
    const auto handler = std::signal(SIGTERM, SIG_IGN);
    ASSERT_FALSE(launcher.open(false));
    std::signal(SIGTERM, handler);

    ASSERT_TRUE(Launcher::get_status(launcher.get_pid()));
    kill(launcher.get_pid(), SIGTERM);
    EXPECT_EQ(status.get_future().get(), SIGTERM);
    launcher.set_on_exit({});  // waits until the handler has let go of the promise
}

TEST_F(Launching, DestructionWithdrawsTheHandlerAndLeavesNoZombie) {
    std::optional<Launcher> short_lived(std::in_place);
    const auto called = std::make_shared<bool>(false);
    short_lived->set_url(application("exec sleep 60"));
    short_lived->set_on_exit([called](int, int) { *called = true; });
    ASSERT_FALSE(short_lived->open(false));
    const int pid = short_lived->get_pid();
    short_lived.reset();
    // The count is back to 1 once the handler's copy is destroyed. The process lives on, and the
    // loop below ends only when it has been killed and reaped.
    EXPECT_EQ(called.use_count(), 1);

    ASSERT_TRUE(Launcher::get_status(pid));
    kill(pid, SIGKILL);
    while (Launcher::get_status(pid)) std::this_thread::yield();
    EXPECT_FALSE(*called);
}

TEST_F(Launching, SaysWhyItCannotStart) {
    const Error no_bundle = launcher.set_url(bundle);
    EXPECT_EQ(no_bundle.value(), 502);
    EXPECT_EQ(no_bundle.message(), "Unknown error");

    fs::create_directory(bundle);
    const Error no_executable = launcher.set_url(bundle);
    EXPECT_EQ(no_executable.value(), 502);
    EXPECT_EQ(no_executable.message(), executable + ": No such file or directory");
    EXPECT_EQ(launcher.open().value(), 400);

    test::write_file(executable, "not executable");
    launcher.set_on_exit([](int, int) { FAIL(); });
    // `set_url` accepts a file that cannot be executed; the failure comes out in `open`, and the
    // exit handler is not called for a start that failed.
    EXPECT_FALSE(launcher.set_url(bundle));
    const Error no_launch = launcher.open();
    EXPECT_EQ(no_launch.value(), 300);
    EXPECT_EQ(no_launch.message(), executable + ": Permission denied");
}

TEST_F(Launching, AHandlerThatThrowsIsAnErrorOfOpen) {
    launcher.set_url(application(""));
    launcher.set_on_exit([](int, int) { throw std::runtime_error("no luck"); });
    EXPECT_EQ(launcher.open().message(), "no luck");
}

TEST(Launcher, ProcessGroupsAreNoProcesses) {
    EXPECT_TRUE(Launcher::get_status(getpid()));
    // For calls such as `kill`, 0 means the caller's process group and -1 every process it may
    // signal, so both could pass for living processes.
    EXPECT_FALSE(Launcher::get_status(0));
    EXPECT_FALSE(Launcher::get_status(-1));
}

}  // namespace
}  // namespace vorlane::platform
