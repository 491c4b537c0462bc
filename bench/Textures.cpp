/*
 * Compares a pass into a texture that is kept throughout with a pass that gets a new target each
 * time. Both run in turn on one borrowed queue, and the median of each is printed with its cost in
 * frame copies. The queue goes back once the timing is over.
 */
#include "bench/Textures.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <vector>

#include "core/DeviceCache.h"
#include "core/Kernel.h"

namespace vorlane::bench {
namespace {

// Odd, so that the median is a single middle sample, index 15 of 31.
constexpr int kRounds = 31;

using Work = std::function<void()>;

/// The median times of the works in milliseconds. They take turns, so that a change in the machine's load falls on
/// all of them alike.
template <size_t N>
std::array<double, N> side_by_side_milliseconds(const std::array<Work, N>& works) {
    using Clock = std::chrono::steady_clock;
    std::array<std::vector<double>, N> times;
    // Rounds run from -1 to 30: one warm-up and 31 that count.
    for (int round = -1; round < kRounds; ++round) {
        for (size_t i = 0; i < N; ++i) {
            const auto start = Clock::now();
            works[i]();
            // The first round warms up.
            if (round >= 0) times[i].push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
    }
    std::array<double, N> medians;
    for (size_t i = 0; i < N; ++i) {
        std::ranges::nth_element(times[i], times[i].begin() + kRounds / 2);
        medians[i] = times[i][kRounds / 2];
    }
    return medians;
}

}  // namespace

void measure_fresh_textures(int width, int height, double frame_copy) {
    auto& devices = Singleton<gpu_device_cache>::Instance();
    void* const queue = devices.get_default_command_queue();
    if (!queue) throw std::runtime_error("there is no device to run on");

    const TextureDesc desc{.width = static_cast<size_t>(width), .height = static_cast<size_t>(height)};
    const Texture source = desc.make(queue);
    const Texture kept = desc.make(queue);
    // The works stand in the order of `kTextureRows`, which supplies their printed names by index.
    // The second makes its texture inside the timed call, so that cost is included.
    const auto times = side_by_side_milliseconds<2>({
        [&] { PassKernel(queue, source, kept, true).process(); },
        [&] { PassKernel(queue, source, desc.make(queue), true).process(); },
    });
    devices.return_command_queue(queue);

    std::printf("%20s%11s%8s\n", "", "ms", "copies");
    for (size_t i = 0; i < times.size(); ++i) {
        std::printf("%-20s%11.1f %7.1f\n", kTextureRows[i], times[i], times[i] / frame_copy);
    }
    std::printf("\n");
}

}  // namespace vorlane::bench
