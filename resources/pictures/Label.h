#pragma once

#include <complex>
#include <string_view>
#include <vector>

namespace vorlane::resources {

/// A position in pixels: x to the right, y downwards.
using Point = std::complex<double>;

/// A number written with a round pen. It knows the numerals of the scale: 0, 1, 5 and 9.
class Label {
public:
    /// `anchor` is the middle of the label's right edge.
    Label(std::string_view digits, Point anchor);

    /// The distance to the edge of the ink, negative inside it.
    double distance(Point point) const;

private:
    std::vector<std::vector<Point>> strokes_;
};

}  // namespace vorlane::resources
