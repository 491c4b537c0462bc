/*
 * Checks the built-in colour charts, the building of a chart from a definition, and the lookup of
 * list entries by position. Charts store their patches as one flat run of floats, three to a patch
 * and row after row, so the tests read single patches through a helper that computes the offset.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "state/Settings.h"

namespace vorlane {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
namespace Main = Settings::Main;

// In a chart 14 columns wide, row 4 and column 4 give 3 * (4 * 14 + 4) = 180, the first of the
// patch's three values.
math::float3 patch(const ColorCheckerHolder& chart, size_t row, size_t column) {
    const auto& map = chart.get_color_map();
    const size_t at = 3 * (row * chart.get_cols() + column);
    return {map.at(at), map.at(at + 1), map.at(at + 2)};
}

TEST(ColorChecker, ListsTheChartsInTheOrderOfTheirLabels) {
    const struct {
        const char* label;
        size_t rows, cols;
        math::float3 last_patch;
    } expected[] = {
        {"SG140", 10, 14, {96.55f, -0.64f, 2.02f}},
        {"SG96", 8, 12, {21.30f, 13.01f, 17.16f}},
        {"CC24", 4, 6, {18.29f, -0.40f, -1.39f}},
    };
    const auto& charts = Singleton<Main::ColorChecker::cc_list>::Instance().get_list();
    // Has to stop the test on a mismatch, since the loop indexes the charts by the expected
    // entries.
    ASSERT_EQ(charts.size(), std::size(expected));
    for (size_t i = 0; const auto& [label, rows, cols, last_patch] : expected) {
        EXPECT_THAT(Main::ColorChecker::names[i], StartsWith(label));
        // Moves i on, so the label for this chart has to be read before this line.
        const auto& chart = *charts[i++];
        EXPECT_EQ(std::pair(chart.get_rows(), chart.get_cols()), std::pair(rows, cols));
        EXPECT_EQ(chart.get_color_map().size(), 3 * rows * cols);
        EXPECT_EQ(patch(chart, rows - 1, cols - 1), last_patch);
    }
    // The last patch has the same offset whether rows or columns run first; an inner patch tells
    // the two layouts apart.
    EXPECT_THAT(patch(*charts[0], 4, 4), ElementsAre(96.78f, -0.66f, 2.01f));
}

TEST(ColorChecker, ChecksTheSizeOfADefinition) {
    // Two rows of one patch each, for which the expected output holds one line on rows and two on
    // columns.
    const ChartDefinition two_by_one = {{{1, 2, 3}}, {{4, 5, 6}}};
    testing::internal::CaptureStderr();
    EXPECT_THAT(ColorCheckerHolder::Make(two_by_one, 2, 1)->get_color_map(), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Default rows[2]: 2\nDefault cols[1]: 1\nDefault cols[1]: 1\n");

    // Asking for one row or one column more than the definition holds is an error.
    EXPECT_THROW(ColorCheckerHolder::Make(two_by_one, 3, 1), std::invalid_argument);
    EXPECT_THROW(ColorCheckerHolder::Make(two_by_one, 2, 2), std::invalid_argument);
    // An empty definition is exempt from the size check and yields a single black patch, not 2 * 3
    // of them.
    EXPECT_THAT(ColorCheckerHolder::Make({}, 2, 3)->get_color_map(), ElementsAre(0, 0, 0));
}

TEST(Settings, ReadsAPositionOutsideAListAsItsFirstEntry) {
    EXPECT_EQ(Main::entry_at(Main::Export::list, 1), 1);
    // Negative positions, the one just past the end and the largest int all fall back to entry 0.
    for (const int position : {-1, 2, INT_MAX}) EXPECT_EQ(Main::entry_at(Main::Export::list, position), 0);
}

}  // namespace
}  // namespace vorlane
