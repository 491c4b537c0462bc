/*
 * Measures how long work takes once it is warm, and uses that to time a frame copy spread over
 * threads. The copying threads wait at a barrier between runs, and the timed function meets them
 * there twice: once to let them start and once to learn that all have finished.
 */
#include "bench/Timing.h"

#include <algorithm>
#include <atomic>
#include <barrier>
#include <chrono>
#include <thread>

#include <sched.h>

namespace vorlane::bench {
namespace {

constexpr size_t kLeastRuns = 5;
constexpr auto kLeastTime = std::chrono::seconds(1);

size_t usable_cores() {
    cpu_set_t cores;
    return sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 1;
}

}  // namespace

double steady_milliseconds(const std::function<void()>& work) {
    using Clock = std::chrono::steady_clock;
    work();
    work();
    std::vector<std::chrono::duration<double, std::milli>> times;
    // Both limits must be met: work of 10 ms runs about 100 times in the second, work of 400 ms
    // five times in 2 s.
    for (const auto end = Clock::now() + kLeastTime; times.size() < kLeastRuns || Clock::now() < end;) {
        const auto start = Clock::now();
        work();
        times.push_back(Clock::now() - start);
    }
    std::ranges::sort(times);
    return times[times.size() / 2].count();
}

double frame_copy_milliseconds(const host::Picture& frame) {
    const size_t cores = usable_cores();
    const std::vector<host::Pixel>& source = frame.pixels;
    std::vector<host::Pixel> copy(source.size());

    // The threads stay between the runs, so that starting them is not timed.
    std::barrier meeting(cores + 1);
    std::atomic<bool> done = false;
    std::vector<std::jthread> threads;
    for (size_t core = 0; core < cores; ++core) {
        // Neighbouring slices share their border, so rounding loses no pixel: 10 pixels over 4
        // cores give 0-2, 2-5, 5-7 and 7-10.
        const size_t begin = source.size() * core / cores;
        const size_t end = source.size() * (core + 1) / cores;
        threads.emplace_back([&, begin, end] {
            for (meeting.arrive_and_wait(); !done; meeting.arrive_and_wait()) {
                std::copy(source.begin() + begin, source.begin() + end, copy.begin() + begin);
                meeting.arrive_and_wait();
            }
        });
    }
    const double time = steady_milliseconds([&] {
        meeting.arrive_and_wait();
        meeting.arrive_and_wait();
    });
    // Set before the last meeting, so that the threads, which wait at the head of their loops,
    // wake up, see it and end.
    done = true;
    meeting.arrive_and_wait();
    return time;
}

}  // namespace vorlane::bench
