#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "core/Hash.h"

namespace vorlane {
namespace {

std::string counting(size_t length, int first = 0, int step = 1) {
    std::string bytes;
    for (int value = first; bytes.size() < length; value += step) bytes += static_cast<char>(value);
    return bytes;
}

TEST(Hash, GivesTheValuesThatStoredFilesRelyOn) {
    EXPECT_EQ(hash(""), 11160318154034397263u);
    EXPECT_EQ(hash("abc"), 4220206313085259313u);
    EXPECT_EQ(hash("abcdefgh"), 9783666229747886974u);
    EXPECT_EQ(hash(counting(100)), 11853448098870414534u);
}

// Each range of lengths has a formula of its own. The values are those of a separate implementation in Python.
TEST(Hash, HoldsAtBothEndsOfEveryRangeOfLengths) {
    const std::pair<size_t, uint64_t> cases[] = {
        {1, 162700501631844390u},    {2, 272417080296300848u},    {3, 17690024366953098894u},
        {4, 5817268358871626390u},   {8, 5018784760329845537u},   {9, 9358607640067942592u},
        {16, 6843673839942043559u},  {17, 8020770000266075300u},  {32, 492990451000621853u},
        {33, 10445779311848765527u}, {64, 15886500789165492031u}, {65, 12451246309549447396u},
        {128, 7797856596000623564u}, {129, 1967693688389377005u}, {200, 7957084431870246381u},
    };
    // Down from 255, so that a byte read as signed shows.
    for (const auto& [length, expected] : cases) EXPECT_EQ(hash(counting(length, 255, -1)), expected) << length;
}

}  // namespace
}  // namespace vorlane
