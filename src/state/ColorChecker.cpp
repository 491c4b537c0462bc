/*
 * Turns a chart definition into one flat list of floats and holds it, with its row and column
 * counts, behind the `ColorCheckerHolder` interface. `Make` builds the holder, whose constructor
 * has `flatten` check the shape, so a mismatch throws before any holder exists.
 */
#include "state/ColorChecker.h"

#include <cstdio>
#include <stdexcept>

#include "state/Defaults.h"

namespace vorlane {
namespace {

void report_size(const char* what, size_t expected, size_t found) {
    std::fprintf(stderr, "Default %s[%zu]: %zu\n", what, expected, found);
}

std::vector<float> flatten(const ChartDefinition& definition, size_t rows, size_t cols) {
    report_size("rows", rows, definition.size());
    // Must come before the size check, which would otherwise throw for an empty definition
    // whenever `rows` is not 0.
    if (definition.empty()) return {0, 0, 0};
    if (rows != definition.size()) throw std::invalid_argument("rows == definition.size()");

    std::vector<math::float3> patches;
    for (const auto& row : definition) {
        report_size("cols", cols, row.size());
        // Each row is checked, so the patch at row r and column c has index r * cols + c: with 6
        // columns, row 1, column 2 is patch 8.
        if (cols != row.size()) throw std::invalid_argument("cols == definition[i].size()");
        patches.insert(patches.end(), row.begin(), row.end());
    }
    return get_as_mem(patches);
}

}  // namespace

namespace impl {

// Inside `impl` the plain name means this class, so the base needs its namespace.
class ColorCheckerHolder final : public vorlane::ColorCheckerHolder {
public:
    ColorCheckerHolder(const ChartDefinition& definition, size_t rows, size_t cols)
        : color_map_(flatten(definition, rows, cols)), rows_(rows), cols_(cols) {}

    const std::vector<float>& get_color_map() const override { return color_map_; }
    size_t get_rows() const override { return rows_; }
    size_t get_cols() const override { return cols_; }

private:
    std::vector<float> color_map_;
    size_t rows_;
    size_t cols_;
};

}  // namespace impl

std::shared_ptr<ColorCheckerHolder> ColorCheckerHolder::Make(const ChartDefinition& definition, size_t rows,
                                                             size_t cols) {
    return std::make_shared<impl::ColorCheckerHolder>(definition, rows, cols);
}

}  // namespace vorlane
