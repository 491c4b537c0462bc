/*
 * Checks the ground the rest of the library stands on: error values and texts, the log, time
 * parsing, files and text helpers. Log tests read back what was written through logged() or from a
 * file of their own. The two tests of write_all that need signals or a stalled device run in child
 * processes, which report through their exit code, so their timers and handlers don't reach the
 * other tests.
 */
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/time.h>
#include <unistd.h>

#include "core/Error.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/Time.h"
#include "core/Utils.h"
#include "support/Files.h"
#include "support/StalledWrites.h"

namespace vorlane::test {
namespace {

using testing::MatchesRegex;

// Matches the time stamp that opens every log line; the zone may be spelt either way.
const std::string kStamp = R"(\[[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:]{8} (GMT|UTC)\] )";

TEST(Error, FallsBackOnTheCategorysTextAndCutsLongMessages) {
    EXPECT_FALSE(Error());
    EXPECT_EQ(Error().message(), "OK");
    EXPECT_EQ(Error(CommonError::NOT_SUPPORTED).message(), "Not supported format");
    // A code without a text of its own gets the general one.
    EXPECT_EQ(Error(CommonError::NOT_FOUND).message(), "Unknown error");
    EXPECT_TRUE(std::error_code(504, std::generic_category()) == CommonError::PARSE_ERROR);
    // Of the 2000 letters 1023 remain, and the prefix is not counted among them.
    EXPECT_EQ(error_string("%s", std::string(2000, 'x').c_str()), "Vorlane error: " + std::string(1023, 'x'));
}

TEST(Log, WritesLevelsAndIndentation) {
    log::error(false, "unseen");
    // printl leaves its line open, so the indentation and stamp of the warning follow on the same
    // line.
    log::printl("x %d", 1);
    log::indent();
    log::warning(true, "w");
    log::outdent();
    // One outdent more than there were indents must not push the level below zero.
    log::outdent();
    log::error(true, "e");
    log::indent();
    EXPECT_THAT(logged(), MatchesRegex(kStamp + "INFO: x 1    " + kStamp + "WARNING: w\n" + kStamp + "ERROR : e\n"));
}

TEST(Log, DropsLinesUntilTheFileCanBeOpened) {
    const TemporaryFolder folder;
    // The folder does not exist yet, so the first line is dropped, not held back for later.
    log::setFileName(folder / "later/log");
    log::print("lost");
    std::filesystem::create_directory(folder / "later");
    log::print("kept");
    EXPECT_THAT(read_file(folder / "later/log"), MatchesRegex(kStamp + "INFO: kept\n"));
}

TEST(Log, KeepsLinesWholeAcrossThreads) {
    {
        // The threads join at the end of this block, so all 800 lines are written before the log
        // is read.
        std::vector<std::jthread> threads;
        for (int id = 0; id < 4; ++id) {
            threads.emplace_back([id] {
                for (int line = 0; line < 200; ++line) log::print("thread %d", id);
            });
        }
    }
    std::istringstream lines(logged());
    const testing::Matcher<std::string> whole = MatchesRegex(kStamp + "INFO: thread [0-3]");
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) ASSERT_THAT(line, whole);
    EXPECT_EQ(count, 800);
}

TEST(Time, ReadsTheInstantThatATextNamesInEveryZone) {
    // Zones west of, east of and at UTC; the first has summer time in July. A conversion that used
    // local time would miss in at least one of them.
    for (const char* zone : {"EST5EDT,M3.2.0,M11.1.0", "IST-5:30", "UTC0"}) {
        setenv("TZ", zone, 1);
        tzset();
        EXPECT_EQ(time::get_iso8601_time("2021-07-04T05:06:07+0000"), 1625375167);
        // The text's clock is 90 minutes behind UTC, so the instant it names is 5400 seconds
        // later.
        EXPECT_EQ(time::get_iso8601_time("2021-07-04T05:06:07-0130"), 1625375167 + 5400);
        EXPECT_EQ(time::get_epoch_time("2021-Jul-04 05:06:07 UTC"), 1625375167);
        // Five hours earlier is 00:06:07 UTC, still the 4th, while the local date in the first
        // zone is already the 3rd.
        EXPECT_EQ(time::utc_to_date_string(1625375167 - 5 * 3600), "2021-07-04");
    }
    // The full year, not the years since 1900 that the C library keeps in this field.
    EXPECT_EQ(time::get_time("2021-Jul-04 05:06:07 UTC", true).tm_year, 2021);
}

TEST(Files, MakesPrivateFoldersOrSaysWhyNot) {
    const TemporaryFolder folder;
    EXPECT_FALSE(platform::create_directories(folder / "a/b/"));
    // A folder that is already there counts as success.
    EXPECT_FALSE(platform::create_directories(folder / "a/b"));
    EXPECT_EQ(std::filesystem::status(folder / "a").permissions(), std::filesystem::perms::owner_all);

    write_file(folder / "file", "");
    for (const std::string& path :
         {folder / "file/c", folder / "file", folder / std::string(250, 'x'), std::string()}) {
        EXPECT_EQ(platform::create_directories(path).value(), 505) << path;
    }
    EXPECT_EQ(platform::access("/no/such", R_OK).message(),
              "Vorlane error: File /no/such could not be found or has no certain permissions");
}

TEST(Files, CopiesBytesAndSparesTheTargetOfAMissingSource) {
    const TemporaryFolder folder;
    // The explicit length keeps the zero byte and what follows it, which a plain literal would
    // lose.
    for (const std::string& bytes : {std::string(), std::string("a\0b\r\n", 5)}) {
        write_file(folder / "from", bytes);
        EXPECT_TRUE(file::copy_file(folder / "from", folder / "to"));
        EXPECT_FALSE(file::copy_file(folder / "missing", folder / "to"));
        // Also shows that the failed copy from the missing file did not truncate the target.
        EXPECT_EQ(read_file(folder / "to"), bytes);
    }
}

TEST(Files, WritingAllGoesOnThroughInterruptionsAndStopsWhereNothingIsTaken) {
    std::string sent(4'000'000, 0);
    // Varying bytes, so that pieces written twice or out of place can show in the comparison.
    for (size_t i = 0; i < sent.size(); ++i) sent[i] = static_cast<char>(i * 7 / 5);

    // A pipe takes a few kilobytes at a time, and a signal without SA_RESTART cuts a write that waits for room short.
    // In a child of its own, so that the ticks reach no thread that earlier tests left behind.
    const auto write_through_interruptions = [&] {
        static std::atomic<int> interruptions = 0;
        struct sigaction count = {};
        count.sa_handler = [](int) { ++interruptions; };
        sigaction(SIGALRM, &count, nullptr);
        int ends[2];
        if (pipe(ends) != 0) _exit(2);
        sigset_t ticks;
        sigemptyset(&ticks);
        sigaddset(&ticks, SIGALRM);
        // A new thread inherits the signal mask. Blocking the signal before the reader starts and
        // unblocking it afterwards leaves this thread, the one that writes, to take the ticks.
        pthread_sigmask(SIG_BLOCK, &ticks, nullptr);
        std::string received;
        std::thread reader([&] {
            char chunk[1000];
            // Small reads with a yield between them keep the pipe full, so that the writer has to
            // wait.
            for (ssize_t count; (count = read(ends[0], chunk, sizeof chunk)) > 0; std::this_thread::yield())
                received.append(chunk, count);
        });
        pthread_sigmask(SIG_UNBLOCK, &ticks, nullptr);
        itimerval every_100_us = {{0, 100}, {0, 100}};
        setitimer(ITIMER_REAL, &every_100_us, nullptr);
        const bool written = file::write_all(ends[1], std::as_bytes(std::span(sent)));
        // A zero interval stops the timer.
        every_100_us = {};
        setitimer(ITIMER_REAL, &every_100_us, nullptr);
        // The reader's loop ends only when read returns 0, which needs the write end closed;
        // joining first would hang.
        close(ends[1]);
        reader.join();
        // Without at least one interruption the run would prove nothing, so that counts as a
        // failure too.
        _exit(written && received == sent && interruptions > 0 ? 0 : 1);
    };
    EXPECT_EXIT(write_through_interruptions(), testing::ExitedWithCode(0), "");

    if (!writes_can_be_stalled()) GTEST_SKIP() << "no device that takes nothing can be made on this architecture";
    const TemporaryFolder folder;
    const auto write_to_a_device_that_takes_nothing = [&] {
        alarm(10);  // in place of a loop without end
        const int descriptor = open((folder / "stalled").c_str(), O_WRONLY | O_CREAT, 0600);
        stall_writes_to(descriptor);
        const bool written = file::write_all(descriptor, std::as_bytes(std::span(sent)));
        // A write that takes no bytes must end as ENOSPC and not be tried again for ever.
        _exit(!written && errno == ENOSPC ? 0 : 1);
    };
    EXPECT_EXIT(write_to_a_device_that_takes_nothing(), testing::ExitedWithCode(0), "");
}

TEST(Texts, AreTrimmedSplitAndPercentCoded) {
    // A form feed is not among the characters trimmed.
    EXPECT_EQ(trim(" \t\fa b\r\n"), "\fa b");
    EXPECT_EQ(trim(" \t"), "");
    EXPECT_EQ(file::deleting_extension(file::last_component("a/b/c.mlut")), "c");
    // The dot may belong to a folder, so the last component has to be taken first, as in the line
    // above.
    EXPECT_EQ(file::deleting_extension("dir.old/file"), "dir");
    EXPECT_EQ(url::encode("a/b ~\xC3"), "a%2Fb%20~%C3");
    // A plus becomes a space, hex digits may be of either case, and a percent sign without two
    // digits after it is dropped. The expected literal is split because \xC3 would otherwise take
    // in the 4.
    EXPECT_EQ(url::decode("a+b%41%c3%4"),
              "a bA\xC3"
              "4");
}

}  // namespace
}  // namespace vorlane::test
