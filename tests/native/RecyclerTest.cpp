/*
 * Checks which freed device memory Buffer::allocate() hands out again and how much the shared
 * Recycler holds back, by comparing handles and spare bytes.
 */
#include "native/Buffer.h"
#include "native/Device.h"
#include "native/Errors.h"
#include "native/Recycler.h"
#include "support/Gpu.h"

namespace vorlane::native {
namespace {

constexpr size_t kMegabyte = 1 << 20;

TEST(Recycler, HandsMemoryBackOnlyToItsOwnQueue) {
    const Queue& queue = Queue::of(test::queue());
    const Queue& other = Queue::of(make_command_queue(queue.device()));
    // The temporary buffer is freed at the end of the statement; its handle is kept for comparison
    // alone.
    void* const first = Buffer::allocate(queue, 1000).handle();
    EXPECT_NE(Buffer::allocate(other, 1000).handle(), first);
    EXPECT_NE(Buffer::allocate(queue, 999).handle(), first);

    const Buffer again = Buffer::allocate(queue, 1000);
    EXPECT_EQ(again.handle(), first);
    // The first block is in use by again.
    EXPECT_NE(Buffer::allocate(queue, 1000).handle(), first);
}

TEST(LargeRecycler, GivesEverythingUpBeforeFailingAndKeepsABoundedAmount) {
    const Queue& queue = Queue::of(test::queue());
    Buffer::allocate(queue, kMegabyte);
    EXPECT_THROW(Buffer::allocate(queue, size_t{1} << 50), OutOfMemory);
    EXPECT_EQ(Recycler::instance().spare_bytes(), 0u);

    // Each size is one byte larger, so no earlier block is big enough and 2000 MB pass through.
    for (size_t extra = 0; extra < 40; ++extra) Buffer::allocate(queue, 50 * kMegabyte + extra);
    EXPECT_GT(Recycler::instance().spare_bytes(), 50 * kMegabyte);
    EXPECT_LE(Recycler::instance().spare_bytes(), 256 * kMegabyte);
}

}  // namespace
}  // namespace vorlane::native
