#pragma once

#include <memory>
#include <vector>

#include "core/Math.h"

namespace vorlane {

/// The patches of a chart in CIE L*a*b*, row by row from the top left.
using ChartDefinition = std::vector<std::vector<math::float3>>;

struct CCPassport24R0 {
    static const ChartDefinition color_map;
};

struct SGColorChecker96R0 {
    static const ChartDefinition color_map;
};

struct SGColorChecker140R0 {
    static const ChartDefinition color_map;
};

/// A chart in the form that the chart kernel uploads.
class ColorCheckerHolder : public std::enable_shared_from_this<ColorCheckerHolder> {
public:
    /// An empty definition gives one black patch; any other that is not `rows` x `cols` throws `std::invalid_argument`.
    static std::shared_ptr<ColorCheckerHolder> Make(const ChartDefinition& definition, size_t rows, size_t cols);

    virtual ~ColorCheckerHolder() = default;

    /// L*, a* and b* of each patch.
    virtual const std::vector<float>& get_color_map() const = 0;
    virtual size_t get_rows() const = 0;
    virtual size_t get_cols() const = 0;
};

}  // namespace vorlane
