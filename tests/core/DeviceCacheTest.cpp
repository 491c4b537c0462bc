/*
 * Checks how the singleton cache finds devices and lends out command queues. A queue is lent until
 * it is returned, and a request beyond the sixteenth gets null at once.
 */
#include <cstdlib>
#include <set>

#include "core/DeviceCache.h"
#include "support/Gpu.h"

namespace vorlane::test {
namespace {

TEST(DeviceCache, LendsSixteenQueuesAndNeverWaits) {
    auto& cache = Singleton<gpu_device_cache>::Instance();
    const uint64_t id = device::get_id(cache.get_default_device());
    EXPECT_EQ(cache.get_device(id), cache.get_device_list().at(0));
    EXPECT_EQ(cache.get_command_queue(device::get_id(nullptr)), nullptr);

    // The shared queue() is already out, so the loop can take fifteen more; a queue lent twice
    // would fail the insert.
    std::set<const void*> lent = {queue()};
    while (const void* next = cache.get_command_queue(id)) ASSERT_TRUE(lent.insert(next).second);
    EXPECT_EQ(lent.size(), 16u);
    // Stays lent, as other tests go on using it.
    lent.erase(queue());

    // An address that is no queue must not free a place.
    cache.return_command_queue(&cache);
    EXPECT_EQ(cache.get_default_command_queue(), nullptr);
    cache.return_command_queue(*lent.begin());
    EXPECT_EQ(cache.get_default_command_queue(), *lent.begin());
    for (const void* taken : lent) cache.return_command_queue(taken);
}

TEST(DeviceCache, IsEmptyWithoutAPlatform) {
    if (under_oclgrind()) GTEST_SKIP() << "Oclgrind always brings its own platform";
    // This style starts the binary anew for the child, so the singleton is first built after the
    // variable is set.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto look = [] {
        setenv("OCL_ICD_VENDORS", "/nonexistent", 1);
        auto& cache = Singleton<gpu_device_cache>::Instance();
        std::exit(!cache.get_device_list().empty() || cache.get_default_device() || cache.get_default_command_queue());
    };
    EXPECT_EXIT(look(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace vorlane::test
