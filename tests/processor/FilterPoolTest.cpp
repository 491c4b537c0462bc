/*
 * Follows two filters through the pool, from being lent and returned to being lent again and
 * forgotten.
 */
#include <gmock/gmock.h>

#include "processor/FilterPool.h"
#include "support/Files.h"
#include "support/Gpu.h"

namespace vorlane::test {
namespace {

TEST(FilterPool, LendsEachFilterToOneCallerAtATime) {
    processor::cache pool;
    const auto first = pool.acquire(queue(), {});
    const auto second = pool.acquire(queue(), {});
    EXPECT_NE(first, second);
    EXPECT_THAT(logged(), testing::HasSubstr(" *** GET new filter from pool[2]: 0x"));

    EXPECT_TRUE(pool.return_filter(first));
    // A filter can be returned once for each loan, so a repeat is refused, as is null.
    EXPECT_FALSE(pool.return_filter(first));
    EXPECT_FALSE(pool.return_filter(nullptr));
    EXPECT_TRUE(pool.has_in_progress());
    EXPECT_TRUE(pool.return_filter(second));
    EXPECT_FALSE(pool.has_in_progress());

    EXPECT_EQ(pool.acquire(queue(), {}), first);
    pool.clear();
    // The filter was on loan when clear() ran, and the pool no longer knows it.
    EXPECT_FALSE(pool.return_filter(first));
}

}  // namespace
}  // namespace vorlane::test
