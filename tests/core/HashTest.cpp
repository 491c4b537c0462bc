#include <numeric>
#include <string>

#include <gtest/gtest.h>

#include "core/Hash.h"

namespace vorlane {
namespace {

std::string counting(size_t length) {
    std::string bytes(length, 0);
    std::iota(bytes.begin(), bytes.end(), 0);
    return bytes;
}

TEST(Hash, GivesTheValuesThatStoredFilesRelyOn) {
    EXPECT_EQ(hash(""), 11160318154034397263u);
    EXPECT_EQ(hash("abc"), 4220206313085259313u);
    EXPECT_EQ(hash("abcdefgh"), 9783666229747886974u);
    EXPECT_EQ(hash(counting(100)), 11853448098870414534u);
}

}  // namespace
}  // namespace vorlane
