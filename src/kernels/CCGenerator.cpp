/*
 * Passes a colour chart to the shader as a buffer of three floats a patch, with its row and column
 * counts. set_cc builds these together and may be called again to change the chart; setup hands
 * them to the encoder.
 */
#include "kernels/CCGenerator.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace vorlane {

CCGenerator::CCGenerator(const void* command_queue, Texture source, Texture destination,
                         const std::shared_ptr<ColorCheckerHolder>& chart, bool wait_until_completed,
                         const std::string& library_path)
    : Kernel(command_queue, "kernel_color_checker", std::move(source), std::move(destination), wait_until_completed,
             library_path) {
    set_cc(chart);
}

void CCGenerator::set_cc(const std::shared_ptr<ColorCheckerHolder>& chart) {
    // A chart that reports no rows or columns counts as having one, so the buffer is never empty.
    const size_t rows = std::max<size_t>(chart ? chart->get_rows() : 1, 1);
    const size_t columns = std::max<size_t>(chart ? chart->get_cols() : 1, 1);
    std::vector<float> values = chart ? chart->get_color_map() : std::vector<float>{1, 1, 1};
    // The shader reads a patch for every cell.
    values.resize(rows * columns * 3);
    // For 4 rows of 6 patches this holds 72 floats; if the chart has values for 20 patches, the
    // last 12 floats are zeros.
    patches_ = MemoryHolder::Make(get_command_queue(), values.data(), values.size() * sizeof(float));
    rows_ = static_cast<int>(rows);
    columns_ = static_cast<int>(columns);
}

void CCGenerator::setup(CommandEncoder& encoder) { encoder.set_from(2, patches_, rows_, columns_); }

}  // namespace vorlane
