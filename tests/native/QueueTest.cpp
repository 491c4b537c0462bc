/*
 * Runs kernels on command queues: one from a host that has let go of it, then eight at once from
 * as many threads.
 */
#include <barrier>
#include <thread>

#include "core/RgbaTransfer.h"
#include "native/Device.h"
#include "native/OpenCL.h"
#include "native/Queue.h"
#include "support/Gpu.h"

namespace vorlane::test {
namespace {

TEST(LargeQueue, OfAHostIsKeptAliveAndKeptInOrder) {
    const auto device = native::retained<cl::Device>(native::Queue::of(queue()).device());
    const void* handle = nullptr;
    {
        // This queue object dies with the block, so the passes below need Queue to hold a
        // reference of its own.
        const cl::CommandQueue hosts(cl::Context(device), device, CL_QUEUE_OUT_OF_ORDER_EXEC_MODE_ENABLE);
        handle = native::Queue::of(hosts()).handle();
    }
    const Picture picture = noise(600, 400);
    Texture current = Rgba2Texture(handle, picture.pixels[0].data(), 600, 400, false, false).get_texture();
    // Each pass reads what the last one wrote, so a wrong order can spoil the exact comparison.
    for (int pass = 0; pass < 30; ++pass) {
        const Texture next = current->get_desc().make(handle);
        PassKernel(handle, current, next).process();
        current = next;
    }
    Picture result(600, 400);
    RgbaFromTexture(handle, result.pixels[0].data(), current, false, false);
    EXPECT_TRUE(is_near(result, picture, 0));
}

TEST(LargeQueue, ManyRunOneFunctionAtOnceOnEverWiderTextures) {
    constexpr int kThreads = 8;
    std::barrier together(kThreads);
    // Declared after the barrier, so the threads are joined before it goes.
    std::vector<std::jthread> threads;
    for (size_t id = 0; id < kThreads; ++id) {
        threads.emplace_back([&, id, own = native::make_command_queue(native::Queue::of(queue()).device())] {
            for (size_t round = 0; round < 8; ++round) {
                // Widths run from 256 to 256 * 64 = 16384, with no two alike across threads and
                // rounds.
                const TextureDesc desc{.width = 256 * (round * kThreads + id + 1), .height = 100};
                PassKernel pass(own, desc.make(own), desc.make(own), true);
                together.arrive_and_wait();
                EXPECT_NO_THROW(pass.process());
            }
        });
    }
}

}  // namespace
}  // namespace vorlane::test
