/*
 * Reads .cube text through operator>> and checks the parsed values, the exact error messages, the
 * memory taken and the upload to a texture. failure_of turns a thrown Error into text and success
 * into "none", so both outcomes are compared as strings. CubeParser alone accepts an incomplete
 * table; CLutCubeInput, fed the same way, refuses it and so needs a GPU queue.
 */
#include <locale>
#include <sstream>

#include <gmock/gmock.h>

#include "color/CLutInput.h"
#include "color/CubeParser.h"
#include "support/Gpu.h"

namespace vorlane::test {
namespace {

using testing::ElementsAre;

// A cube of size 2 needs eight rows; tests append none, one or two to get a short, a complete or
// an overlong table.
const std::string kSevenRows = "0 0 0\n1 0 0\n0 1 0\n1 1 0\n0 0 1\n1 0 1\n0 1 1\n";

/// Like "504 text".
std::string failure_of(const std::string& text, auto&& target) try {
    std::istringstream(text) >> target;
    return "none";
} catch (const Error& error) {
    return std::to_string(error.value()) + " " + error.message();
}

TEST(CubeParser, ReadsKeywordsInAnyCaseAndNumbersInAnyLocale) {
    struct DecimalComma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    CubeParser cube{.data = {9}};
    // A stream takes the global locale when it is constructed, so the one in failure_of starts out
    // with a decimal comma. The locale owns the facet and deletes it.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    const std::string failure = failure_of(
        "TITLE \"a b\"\r\n  # remark\r\n\r\n0.25 -1e-1 3x\r\nLut_3D_Size\t2\nDOMAIN_MIN -1 0 0.5\ndomain_max 2 3 4\n4 "
        "5 6",
        cube);
    std::locale::global(before);

    EXPECT_EQ(failure, "none");
    EXPECT_EQ(cube.lut_size, 2);
    // The stale 9 is gone, each row gains a fourth value of 1, and the x behind the 3 is ignored.
    // The row ahead of the size keyword counts too.
    EXPECT_THAT(cube.data, ElementsAre(0.25f, -0.1f, 3, 1, 4, 5, 6, 1));
    EXPECT_THAT(cube.domain_min, ElementsAre(-1, 0, 0.5f));
    EXPECT_THAT(cube.domain_max, ElementsAre(2, 3, 4));
}

TEST(CubeParser, NamesWhatIsWrongAndWhere) {
    const std::pair<const char*, const char*> cases[] = {
        {"LUT_1D_SIZE", "300 Vorlane error: 1D Cube format is not supported"},
        {"lut_2d_size 4\nnonsense", "300 Vorlane error: 2D Cube format is not supported"},
        {"# remark\nTITLE t\n", "504 Vorlane error: 3D lut has 0 size..."},
        {"LUT_3D_SIZE 0", "504 Vorlane error: 3D lut has 0 size..."},
        {"LUT_3D_SIZE 2 2", "504 Vorlane error: 3D lut size is not correct at line: 1"},
        {"LUT_3D_SIZE two", "504 Vorlane error: 3D lut size is not correct at line: 1"},
        {"LUT_3D_SIZE -2", "504 Vorlane error: 3D lut size is not correct at line: 1"},
        {"LUT_3D_SIZE 257", "504 Vorlane error: 3D lut size is not correct at line: 1"},
        {"DOMAIN_MIN 0 0", "504 Vorlane error: 3D lut domain min is not correct at line: 1"},
        {"TITLE\nDOMAIN_MAX 1 1 x", "504 Vorlane error: 3D lut domain max is not correct at line: 2"},
        {"\n \n 0.5  1 \r\n", "504 Vorlane error: 3D lut data [0.5  1] is not correct at line: 1"},
        {"#\n0 0 %s", "504 Vorlane error: 3D lut data [0 0 %s] is not correct at line: 2"},
    };
    for (const auto& [text, failure] : cases) EXPECT_EQ(failure_of(text, CubeParser()), failure);
}

TEST(CubeParser, TakesMemoryForTheRowsThatItReadsNotForTheSizeDeclared) {
    CubeParser cube;
    std::istringstream("LUT_3D_SIZE 256\n0 0 0\n") >> cube;
    EXPECT_EQ(cube.lut_size, 256u);
    EXPECT_EQ(cube.data.size(), 4u);
    // The declared size would take 256 * 256 * 256 * 4 = 67,108,864 floats; the bound leaves room
    // only for ordinary growth of the vector.
    EXPECT_LT(cube.data.capacity(), 1024u);
}

TEST(CLutCubeInput, UploadsOnlyACompleteTable) {
    CLutCubeInput lut(queue());
    for (const char* more_rows : {"", "1 1 1\n1 1 1"}) {
        EXPECT_THAT(failure_of("LUT_3D_SIZE 2\n" + kSevenRows + more_rows, lut), testing::StartsWith("504"));
    }
    EXPECT_FALSE(lut.get_texture());

    ASSERT_EQ(failure_of("LUT_3D_SIZE 2\n" + kSevenRows + "0.5 0.6 0.7", lut), "none");
    EXPECT_EQ(lut.get_lut_size(), 2);
    EXPECT_EQ(CommandEncoder::Size::From(lut.get_texture()), (CommandEncoder::Size{2, 2, 2}));
    std::array<Pixel, 8> nodes;
    ASSERT_FALSE(lut.get_texture()->get_contents(nodes.data(), sizeof nodes));
    EXPECT_EQ(nodes[1], (Pixel{1, 0, 0, 1}));
    EXPECT_EQ(nodes[7], (Pixel{0.5f, 0.6f, 0.7f, 1}));
}

}  // namespace
}  // namespace vorlane::test
