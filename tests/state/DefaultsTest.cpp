/*
 * Checks the flattened default palette and the reading of a 32-byte key file. The key tests write
 * files of various contents into a temporary folder, then look at both the returned bytes and the
 * log, because a missing file and an unusable one give the same bytes and differ only in what is
 * logged.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "state/Defaults.h"
#include "support/Files.h"

namespace vorlane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST(Defaults, FlattensThePaletteZoneByZone) {
    const auto map = Defaults::get_color_map();
    // Stops here on a wrong size, as the slices below need at least six values.
    ASSERT_EQ(map.size(), 48u);
    EXPECT_THAT(std::vector(map.begin(), map.begin() + 6), ElementsAre(0.28f, 0.16f, 0.31f, 0.16f, 0.36f, 0.53f));
    EXPECT_THAT(std::vector(map.end() - 6, map.end()), ElementsAre(0.93f, 0.27f, 0.18f, 0.80f, 0.10f, 0.05f));
}

TEST(ClutKey, IsTheRawBytesOfItsFileOrSilentlyZerosWithoutOne) {
    const test::TemporaryFolder folder;
    EXPECT_EQ(read_clut_key(folder / "clut.key"), std::vector<uint8_t>(32));

    // The explicit length of 5 is needed because the literal starts with a null byte. 5 + 26 + 1
    // make 32 bytes, and the line ends among them must survive unchanged.
    const std::string key = std::string("\0\xff\r\n ", 5) + std::string(26, 'k') + "\n";
    test::write_file(folder / "clut.key", key);
    EXPECT_EQ(read_clut_key(folder / "clut.key"), std::vector<uint8_t>(key.begin(), key.end()));
    EXPECT_EQ(test::logged(), "");
}

TEST(ClutKey, IsZerosWithAnErrorLineWhenItsFileIsNoKey) {
    const test::TemporaryFolder folder;
    for (const size_t length : {0, 31, 33}) {
        test::write_file(folder / "clut.key", std::string(length, '#'));
        EXPECT_EQ(read_clut_key(folder / "clut.key"), std::vector<uint8_t>(32)) << length;
    }
    // A folder in place of the file is the fourth failure, after the three wrong lengths, hence
    // four log lines.
    EXPECT_EQ(read_clut_key(folder.path()), std::vector<uint8_t>(32));

    const auto log = test::logged();
    EXPECT_EQ(std::ranges::count(log, '\n'), 4);
    // The files were filled with '#', so its absence shows that their contents stay out of the
    // log.
    EXPECT_THAT(log, AllOf(HasSubstr("ERROR"), Not(HasSubstr("#"))));
}

}  // namespace
}  // namespace vorlane
