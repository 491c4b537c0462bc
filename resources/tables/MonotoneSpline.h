#pragma once

#include <vector>

namespace vorlane::resources {

/// A cubic spline through rising points that never falls between them (Fritsch and Butland, 1984). It is flat beyond
/// its ends.
class MonotoneSpline {
public:
    struct Knot {
        double x, y, slope = 0;
    };

    /// At least two knots; their slopes are worked out here.
    explicit MonotoneSpline(std::vector<Knot> knots);

    double operator()(double x) const;
    double inverse(double y) const;

private:
    std::vector<Knot> knots_;
};

}  // namespace vorlane::resources
