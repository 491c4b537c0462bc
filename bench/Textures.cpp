#include "bench/Textures.h"

#include <cstdio>
#include <stdexcept>

#include "bench/Timing.h"
#include "core/DeviceCache.h"
#include "core/Kernel.h"

namespace vorlane::bench {
namespace {

void print_row(const char* name, double time, double frame_copy) {
    std::printf("%-20s%11.1f %7.1f\n", name, time, time / frame_copy);
}

}  // namespace

void measure_fresh_textures(int width, int height, double frame_copy) {
    auto& devices = Singleton<gpu_device_cache>::Instance();
    void* const queue = devices.get_default_command_queue();
    if (!queue) throw std::runtime_error("there is no device to run on");

    std::printf("%20s%11s%8s\n", "", "ms", "copies");
    const TextureDesc desc{.width = static_cast<size_t>(width), .height = static_cast<size_t>(height)};
    const Texture source = desc.make(queue);
    const Texture kept = desc.make(queue);
    PassKernel(queue, source, kept, true).process();
    print_row("pass, kept texture", steady_milliseconds([&] { PassKernel(queue, source, kept, true).process(); }),
              frame_copy);
    print_row("pass, fresh texture",
              steady_milliseconds([&] { PassKernel(queue, source, desc.make(queue), true).process(); }), frame_copy);
    std::printf("\n");
    devices.return_command_queue(queue);
}

}  // namespace vorlane::bench
