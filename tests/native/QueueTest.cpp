#include "core/RgbaTransfer.h"
#include "native/OpenCL.h"
#include "native/Queue.h"
#include "support/Gpu.h"

namespace vorlane::test {
namespace {

TEST(LargeQueue, OfAHostIsKeptAliveAndKeptInOrder) {
    const auto device = native::retained<cl::Device>(native::Queue::of(queue()).device());
    const void* handle = nullptr;
    {
        const cl::CommandQueue hosts(cl::Context(device), device, CL_QUEUE_OUT_OF_ORDER_EXEC_MODE_ENABLE);
        handle = native::Queue::of(hosts()).handle();
    }
    const Picture picture = noise(600, 400);
    Texture current = Rgba2Texture(handle, picture.pixels[0].data(), 600, 400, false, false).get_texture();
    for (int pass = 0; pass < 30; ++pass) {
        const Texture next = current->get_desc().make(handle);
        PassKernel(handle, current, next).process();
        current = next;
    }
    Picture result(600, 400);
    RgbaFromTexture(handle, result.pixels[0].data(), current, false, false);
    EXPECT_TRUE(is_near(result, picture, 0));
}

}  // namespace
}  // namespace vorlane::test
