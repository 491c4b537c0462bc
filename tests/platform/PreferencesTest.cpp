/*
 * Checks `Preferences` as a MessagePack file that several processes share: its exact bytes, the
 * errors for files it cannot use, its size bound, failed writes and locking. The fixture names a
 * folder that does not exist yet, and `path` lets tests read or change the file without going
 * through the object. Work that may hang, hit a resource limit or compete for the file runs in
 * forked children, which report through a pipe or their exit status.
 */
#include <csignal>
#include <future>
#include <optional>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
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
    // `_exit` runs no destructors or exit handlers, so the child does not tear down its copy of
    // the fixture.
    if (pid == 0) _exit(work());
    return pid;
}

bool succeeded(pid_t pid) {
    int status = -1;
    return waitpid(pid, &status, 0) == pid && status == 0;
}

/// What `get`, `reload` and `set` give, as "null, 0, 502", in a process of its own that a hang cannot outlast: ended,
/// since reading without end also takes memory without end.
std::string outcomes(Preferences& preferences) {
    int results[2];
    if (pipe(results) != 0) return "no pipe";
    const pid_t pid = fork();
    if (pid == 0) {
        close(results[0]);
        // The signal's default action ends a child that hangs. As the text is written at the end,
        // a hang leaves just the note about the signal.
        alarm(5);
        const auto value = preferences.get("k");
        std::string text = !value ? std::to_string(value.error().value()) : value->is_null() ? "null" : "a value";
        try {
            text += ", " + std::to_string(preferences.reload().value());
        } catch (const std::exception&) {
            text += ", throws";
        }
        text += ", " + std::to_string(preferences.set(1, "k").value());
        _exit(write(results[1], text.data(), text.size()) == std::ssize(text) ? 0 : 1);
    }
    // While the parent held a writing end, `read` below would never see the end of the data.
    close(results[1]);
    std::string text;
    char block[256];
    for (ssize_t count; (count = read(results[0], block, sizeof block)) > 0;) text.append(block, count);
    close(results[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFSIGNALED(status)) text += " (ended by signal " + std::to_string(WTERMSIG(status)) + ")";
    return text;
}

/// The MessagePack of an object whose one member "k" is a text, in `size` bytes.
std::string document_of_size(size_t size) {
    // Five bytes is right only for a text of at least 65,536 bytes, since shorter ones get a
    // shorter length field. `size` thus has to be 65,544 or more.
    constexpr size_t kFraming = 1 + 2 + 5;  // the object, the key, the text's length in 32 bits
    std::string bytes;
    json::to_msgpack(json{{"k", std::string(size - kFraming, 'x')}}, bytes);
    return bytes;
}

size_t error_lines() {
    const std::string log = test::logged();
    size_t lines = 0;
    for (size_t at = log.find("ERROR"); at != std::string::npos; at = log.find("ERROR", at + 1)) ++lines;
    return lines;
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
    // The members are in key order, not in the order of the calls, and nothing of the longer text
    // stays behind the number that replaced it.
    EXPECT_EQ(test::read_file(path), "\x82\xa1j\xc3\xa1k\x01");

    // The new contents show without a `reload`. The 258 is the bytes 01 02, 1 * 256 + 2, and j is
    // gone because nothing is kept of the earlier object.
    test::write_file(path, "\x81\xa1k\x92\xcd\x01\x02\xa2hi");
    EXPECT_EQ(preferences.get("k").value(), json({258, "hi"}));
    EXPECT_EQ(preferences.get("j").value(), json());
}

TEST_F(PreferencesFile, ThatCannotBeUsedIsReportedAndLeftAlone) {
    // In turn: an object cut off before its value, a byte after a complete object, JSON text, and
    // 200,000 arrays opened inside one another, which could exhaust the stack of a parser that
    // recurses.
    for (const std::string& bytes : {std::string("\x81\xa1k"), std::string("\x80\x01"), std::string(R"({"k": 1})"),
                                     std::string(200'000, '\x91')}) {
        test::write_file(path, bytes);
        EXPECT_EQ(preferences.get("k").error().value(), 504);
        EXPECT_EQ(preferences.set(1, "k").value(), 504);
        EXPECT_THROW(preferences.reload(), std::exception);
        EXPECT_EQ(test::read_file(path), bytes);
    }

    // Well formed, but an array instead of an object: `get` finds no member and gives null, while
    // `set` refuses and leaves the array in place.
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

TEST_F(PreferencesFile, IsReadUpToItsBound) {
    const std::string largest = document_of_size(Preferences::kLargestFile);
    ASSERT_EQ(largest.size(), Preferences::kLargestFile);
    test::write_file(path, largest);
    // The bound itself is allowed. The 8 are the framing bytes of `document_of_size`.
    EXPECT_EQ(preferences.get("k").value().get<std::string>().size(), Preferences::kLargestFile - 8);
    EXPECT_EQ(error_lines(), 0u);
}

// A device would be read without end, and a pipe or a device might act on being opened, or on what is written into
// it. Each is refused unopened, with an error line for each operation, and the defaults stand; nothing replaces it,
// since it may be the user's own.
TEST_F(PreferencesFile, AnythingButARegularFileWithinTheBoundIsRefusedUnopened) {
    fs::create_directories(dir);
    const std::string other_dir = folder / "share/other";
    Preferences other(other_dir, false);
    ASSERT_FALSE(other.set("kept", "k"));

    // A device of its own, if the system lets tests make one, so that no other program's openings count.
    std::string zero = folder / "zero";
    const bool own_zero = mknod(zero.c_str(), S_IFCHR | 0600, makedev(1, 5)) == 0;
    if (!own_zero) zero = "/dev/zero";
    const std::string over_the_bound = document_of_size(Preferences::kLargestFile + 1);

    // Each function puts its obstacle at `path` and gives the file to watch for openings, or
    // nothing if the device is the shared /dev/zero.
    const std::pair<const char*, std::function<std::optional<std::string>()>> cases[] = {
        {"a link to a device that reads without end",
         [&] {
             fs::create_symlink(zero, path);
             return own_zero ? std::optional(zero) : std::nullopt;
         }},
        {"a named pipe",
         [&] {
             EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
             return std::optional(path);
         }},
        {"a folder",
         [&] {
             fs::create_directory(path);
             return std::optional(path);
         }},
        {"a file over the bound",
         [&] {
             test::write_file(path, over_the_bound);
             return std::optional(path);
         }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(path);
        const std::optional<std::string> watched = make();
        const size_t lines_before = error_lines();
        {
            // The watch starts after `make`, because making the file may itself open it.
            const std::optional<test::OpenWatch> watch =
                watched ? std::make_optional<test::OpenWatch>(*watched) : std::nullopt;
            EXPECT_EQ(outcomes(preferences), "null, 0, 502");
            EXPECT_FALSE(watch && watch->opened());
        }
        EXPECT_EQ(error_lines() - lines_before, 3u);
        EXPECT_THAT(test::logged(), testing::HasSubstr("The preferences file " + path));
        EXPECT_EQ(other.get("k").value(), "kept");
    }
    EXPECT_TRUE(test::read_file(path) == over_the_bound) << "the file over the bound was written";
    EXPECT_EQ(fs::status(zero).type(), fs::file_type::character);
}

TEST_F(PreferencesFile, NeedsAFolder) {
    const auto expect_no_folder = [&](Preferences without) {
        for (const Error& error : {without.get("k").error(), without.set(1, "k"), without.reload()}) {
            EXPECT_EQ(error.value(), 505);
            EXPECT_EQ(error.message(), "Vorlane error: dir " + dir + " could not be created");
        }
    };
    // With true, the missing folder is not created and the three calls fail. Further down the flag
    // is false, but a plain file takes the place of the parent folder.
    expect_no_folder(Preferences(dir, true));
    EXPECT_TRUE(fs::is_empty(folder.path()));

    test::write_file(folder / "share", "a file in the way");
    expect_no_folder(preferences);
}

TEST_F(PreferencesFile, SurvivesAWriteThatRunsOutOfRoom) {
    preferences.set(std::string(20, 'x'), "old");
    const std::string before = test::read_file(path);
    // The old document takes 26 bytes (1 for the object, 4 for the key, 21 for the text) and the
    // new one would take 82. The limits allow nothing, a part, the old length, and more than that
    // but still too little.
    for (const rlim_t room : {0, 10, 26, 40}) {
        const pid_t writer = start_process([&] {
            const rlimit limit{room, room};
            setrlimit(RLIMIT_FSIZE, &limit);
            // By default the signal would end the process; ignored, it lets the write fail with an
            // error. The limit is set in the child, so the test program keeps its own.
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
                // `read` gives 0 once the last writing end is closed, which the parent does after
                // the last fork, so no child writes before all have been started.
                bool failed = read(gate[0], &byte, 1) != 0;  // until everyone has closed it
                for (size_t key = 0; key < kKeys; ++key) {
                    // Keys run from 0 to 17 without overlap (process 5, key 2 gives 5 * 3 + 2 =
                    // 17), so fewer than 18 members means a lost update.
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
    // The lock belongs to the opened file, not to the path. If `set` put a new file there, `other`
    // would lock the old one and `get` would not wait.
    const int other = open(path.c_str(), O_RDONLY);
    preferences.set(2, "k");  // must not put another file in its place
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);

    auto value = std::async(std::launch::async, [&] { return preferences.get("k").value(); });
    EXPECT_EQ(value.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    // Written while `other` holds the lock, which its closing releases. `get` has to return 3
    // rather than 2, so it must read after it has the lock.
    test::write_file(path, "\x81\xa1k\x03");
    close(other);
    EXPECT_EQ(value.get(), 3);
}

}  // namespace
}  // namespace vorlane::platform
