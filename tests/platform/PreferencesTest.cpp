#include <csignal>
#include <future>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Preferences.h"
#include "support/Files.h"

namespace vorlane::platform {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// Runs `work` in a process of its own, which exits with its result.
pid_t start_process(const std::function<int()>& work) {
    const pid_t pid = fork();
    if (pid == 0) _exit(work());
    return pid;
}

bool succeeded(pid_t pid) {
    int status = -1;
    return waitpid(pid, &status, 0) == pid && status == 0;
}

class PreferencesFile : public testing::Test {
protected:
    test::TemporaryFolder folder;
    const std::string dir = folder / "share/app";
    const std::string path = dir + "/preferences.json";
    Preferences preferences{dir, false};
};

TEST_F(PreferencesFile, IsOneObjectInMessagePack) {
    EXPECT_EQ(preferences.get("k").value(), json());
    EXPECT_FALSE(preferences.reload());
    EXPECT_EQ(fs::status(dir).permissions(), fs::perms::owner_all);
    EXPECT_TRUE(fs::is_empty(dir));

    EXPECT_FALSE(preferences.set("a longer value", "k"));
    EXPECT_FALSE(preferences.set(true, "j"));
    EXPECT_FALSE(preferences.set(1, "k"));
    EXPECT_EQ(test::read_file(path), "\x82\xa1j\xc3\xa1k\x01");

    test::write_file(path, "\x81\xa1k\x92\xcd\x01\x02\xa2hi");
    EXPECT_EQ(preferences.get("k").value(), json({258, "hi"}));
    EXPECT_EQ(preferences.get("j").value(), json());
}

TEST_F(PreferencesFile, ThatCannotBeUsedIsReportedAndLeftAlone) {
    for (const std::string& bytes : {std::string("\x81\xa1k"), std::string("\x80\x01"), std::string(R"({"k": 1})"),
                                     std::string(200'000, '\x91')}) {
        test::write_file(path, bytes);
        EXPECT_EQ(preferences.get("k").error().value(), 504);
        EXPECT_EQ(preferences.set(1, "k").value(), 504);
        EXPECT_THROW(preferences.reload(), std::exception);
        EXPECT_EQ(test::read_file(path), bytes);
    }

    test::write_file(path, "\x91\x01");
    EXPECT_EQ(preferences.get("k").value(), json());
    EXPECT_EQ(preferences.set(1, "k").value(), 504);
    EXPECT_EQ(test::read_file(path), "\x91\x01");

    fs::remove(path);
    fs::create_directory(path);
    const Error error = preferences.set(1, "k");
    EXPECT_EQ(error.value(), 502);
    EXPECT_EQ(error.message(), "Vorlane error: file " + path + " could not be opened or found");
}

TEST_F(PreferencesFile, NeedsAFolder) {
    const auto expect_no_folder = [&](Preferences without) {
        for (const Error& error : {without.get("k").error(), without.set(1, "k"), without.reload()}) {
            EXPECT_EQ(error.value(), 505);
            EXPECT_EQ(error.message(), "Vorlane error: dir " + dir + " could not be created");
        }
    };
    expect_no_folder(Preferences(dir, true));
    EXPECT_TRUE(fs::is_empty(folder.path()));

    test::write_file(folder / "share", "a file in the way");
    expect_no_folder(preferences);
}

TEST_F(PreferencesFile, SurvivesAWriteThatRunsOutOfRoom) {
    preferences.set(std::string(20, 'x'), "old");
    const std::string before = test::read_file(path);
    for (const rlim_t room : {0, 10, 26, 40}) {
        const pid_t writer = start_process([&] {
            const rlimit limit{room, room};
            setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, SIG_IGN);
            return preferences.set(std::string(50, 'y'), "new").value() == 504 ? 0 : 1;
        });
        EXPECT_TRUE(succeeded(writer)) << room;
        EXPECT_EQ(test::read_file(path), before) << room;
    }
}

TEST_F(PreferencesFile, LosesNoUpdateAmongProcessesThatAllFindNoFile) {
    constexpr size_t kProcesses = 6, kKeys = 3;
    for (int round = 0; round < 10; ++round) {
        fs::remove_all(folder / "share");
        int gate[2];
        ASSERT_EQ(pipe(gate), 0);
        std::vector<pid_t> writers;
        for (size_t process = 0; process < kProcesses; ++process) {
            writers.push_back(start_process([&] {
                close(gate[1]);
                char byte;
                bool failed = read(gate[0], &byte, 1) != 0;  // until everyone has closed it
                for (size_t key = 0; key < kKeys; ++key) {
                    if (preferences.set(key, std::to_string(process * kKeys + key))) failed = true;
                }
                return failed;
            }));
        }
        for (const int end : gate) close(end);
        for (const pid_t writer : writers) EXPECT_TRUE(succeeded(writer));
        ASSERT_EQ(json::from_msgpack(test::read_file(path)).size(), kProcesses * kKeys);
    }
}

TEST_F(PreferencesFile, SharesItsLockWithOtherPrograms) {
    preferences.set(1, "k");
    const int other = open(path.c_str(), O_RDONLY);
    preferences.set(2, "k");  // must not put another file in its place
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);

    auto value = std::async(std::launch::async, [&] { return preferences.get("k").value(); });
    EXPECT_EQ(value.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    test::write_file(path, "\x81\xa1k\x03");
    close(other);
    EXPECT_EQ(value.get(), 3);
}

}  // namespace
}  // namespace vorlane::platform
