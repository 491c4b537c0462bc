#include <gtest/gtest.h>

#include "color/CLutIdentity.h"
#include "support/Gpu.h"

namespace vorlane::test {
namespace {

TEST(CLut, Identity) {
    const CLut3DIdentity identity(queue(), 3);
    std::vector<float> nodes;
    ASSERT_FALSE(identity.get_texture()->get_contents(nodes));
    EXPECT_EQ(std::vector(nodes.begin() + 20, nodes.begin() + 24), (std::vector<float>{1, 0.5, 0, 1}));
}

}  // namespace
}  // namespace vorlane::test
