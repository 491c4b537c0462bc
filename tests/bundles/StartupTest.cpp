#include <barrier>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <unistd.h>

#include "support/Bundles.h"

namespace vorlane::test {
namespace {

constexpr int kThreads = 8;
constexpr int kFrames = 3;
constexpr int kProcesses = 20;
constexpr unsigned kSecondsForAProcess = 60;

/// White and pure blue, and the colours of their zones.
Picture levels() {
    return painted(1, 2, [](int, int y) { return y ? Pixel{0, 0, 1, 1} : Pixel{1, 1, 1, 1}; });
}
Picture zones() {
    return painted(1, 2, [](int, int y) { return y ? Pixel{.16f, .36f, .53f, 1} : Pixel{.80f, .10f, .05f, 1}; });
}

/// The host's own first OpenCL calls: platforms, devices, a context and a queue. Whether the driver grants them is
/// the host's affair.
std::unique_ptr<host::GpuQueue> try_to_make_a_host_queue() {
    try {
        return std::make_unique<host::GpuQueue>();
    } catch (const std::exception&) {
        return nullptr;
    }
}

/// Eight instances render their first frames from host memory at the moment when half of the threads make the host's
/// first OpenCL calls. The driver may answer wrongly then, so a first frame may fail if it says so. No frame fails
/// silently, and every later one is right. Returns what went wrong.
std::string render_while_the_host_starts() {
    const host::Bundle bundle(bundle_path("VorlaneFalseColors"));
    std::vector<std::unique_ptr<host::Instance>> effects;
    for (int thread = 0; thread < kThreads; ++thread) {
        effects.push_back(std::make_unique<host::Instance>(bundle));
        effects.back()->set("falseColorEnabled", true);
    }
    std::mutex mutex;
    std::ostringstream faults;
    std::barrier start(kThreads);
    const auto run = [&](int thread) {
        host::Instance& effect = *effects[thread];
        start.arrive_and_wait();
        const auto host_queue = thread % 2 ? try_to_make_a_host_queue() : nullptr;
        for (int frame = 0; frame < kFrames; ++frame) {
            const Picture result = effect.render(levels());
            const std::vector<host::Message> messages = effect.take_messages();
            if (frame == 0 && !messages.empty()) continue;
            const testing::AssertionResult right = is_near(result, zones(), 0);
            if (right && messages.empty()) continue;
            const std::lock_guard lock(mutex);
            faults << "thread " << thread << ", frame " << frame << ": "
                   << (messages.empty() ? "no message" : messages.front().text) << "; " << right.message() << "\n";
        }
    };
    {
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < kThreads; ++thread) threads.emplace_back(run, thread);
    }
    return faults.str();
}

/// Runs the renders in this new process, which then ends with what went wrong on its standard error, where the death
/// test shows it.
[[noreturn]] void render_in_this_process() {
    alarm(kSecondsForAProcess);
    const std::string faults = render_while_the_host_starts();
    std::fputs(faults.c_str(), stderr);
    std::exit(faults.empty() ? 0 : 1);
}

TEST(Startup, FirstRendersThatMeetTheHostsFirstCallsRecoverAndNeverFailSilently) {
    // Each process is new, since only the first calls of a process meet a driver that is still setting itself up.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (int process = 0; process < kProcesses; ++process) {
        EXPECT_EXIT(render_in_this_process(), testing::ExitedWithCode(0), "") << "process " << process;
    }
}

}  // namespace
}  // namespace vorlane::test
