/*
 * Turns a string of digits into pen strokes placed on the picture and measures how far a point is
 * from their ink. The constructor copies each numeral's strokes, drawn about its own centre, to
 * their place; distance then searches all their segments. Curves are flattened into straight
 * segments beforehand, so one distance formula serves for everything.
 */
#include "Label.h"

#include <algorithm>
#include <limits>
#include <map>

namespace vorlane::resources {
namespace {

using Stroke = std::vector<Point>;

constexpr double kPenRadius = 3;
constexpr double kAdvance = 38;

/// A start point and then three points for each cubic Bézier curve, as a line of short segments.
Stroke curve(const std::vector<Point>& controls) {
    constexpr int kSegments = 16;
    Stroke stroke{controls.front()};
    // Each curve starts at the end point of the one before. The 13 points of the 0 make four
    // curves and thus 1 + 4 * 16 = 65 points.
    for (size_t i = 0; i + 3 < controls.size(); i += 3) {
        for (int step = 1; step <= kSegments; ++step) {
            const double t = double(step) / kSegments;
            const double s = 1 - t;
            stroke.push_back(s * s * s * controls[i] + 3 * s * s * t * controls[i + 1] +
                             3 * s * t * t * controls[i + 2] + t * t * t * controls[i + 3]);
        }
    }
    return stroke;
}

/// The path of the pen about the numeral's centre.
const std::vector<Stroke>& numeral(char digit) {
    // clang-format off
    static const std::map<char, std::vector<Stroke>> kNumerals = {
        {'0', {curve({{0, -23.5}, {9.5, -23.5}, {13, -13}, {13, 0}, {13, 13}, {9.5, 23.5}, {0, 23.5},
                      {-9.5, 23.5}, {-13, 13}, {-13, 0}, {-13, -13}, {-9.5, -23.5}, {0, -23.5}})}},
        {'1', {{{-7, -14}, {5, -23}, {5, 23}}}},
        {'5', {{{11, -23}, {-9, -23}, {-11.5, -1.5}},
               curve({{-11.5, -1.5}, {-8, -4.5}, {-4.5, -6}, {-0.5, -6}, {7.5, -6}, {13, 0}, {13, 8.5},
                      {13, 17.5}, {7.5, 23.5}, {-1, 23.5}, {-6.5, 23.5}, {-10.5, 21}, {-13, 16.5}})}},
        {'9', {curve({{13, -9}, {13, -1}, {7.5, 5}, {0, 5}, {-7.5, 5}, {-13, -1}, {-13, -9},
                      {-13, -17.5}, {-7.5, -23.5}, {0, -23.5}, {9, -23.5}, {13.5, -15}, {13.5, -3},
                      {13.5, 13}, {9, 23.5}, {-1.5, 23.5}, {-6, 23.5}, {-9, 22}, {-11.5, 19}})}},
    };
    // clang-format on
    return kNumerals.at(digit);
}

double distance_to_segment(Point point, Point from, Point to) {
    // The real part of the quotient is the projection onto the segment as a share of its length,
    // so the ends must differ. From 0 to 10, the point (5, 3) gives 0.5 and a distance of 3.
    const double along = std::clamp(((point - from) / (to - from)).real(), 0.0, 1.0);
    return std::sqrt(std::norm(point - from - along * (to - from)));
}

}  // namespace

Label::Label(std::string_view digits, Point anchor) {
    // Centres the first digit so that the last one's cell ends at the anchor: two digits sit 57
    // and 19 pixels left of it.
    Point centre = anchor - kAdvance * (double(digits.size()) - 0.5);
    for (const char digit : digits) {
        for (Stroke stroke : numeral(digit)) {
            for (Point& point : stroke) point += centre;
            strokes_.push_back(std::move(stroke));
        }
        centre += kAdvance;
    }
}

double Label::distance(Point point) const {
    double nearest = std::numeric_limits<double>::infinity();
    for (const Stroke& stroke : strokes_) {
        for (size_t i = 1; i < stroke.size(); ++i) {
            nearest = std::min(nearest, distance_to_segment(point, stroke[i - 1], stroke[i]));
        }
    }
    // Taking off the radius gives the strokes their width and round ends. Without strokes the
    // result stays infinite.
    return nearest - kPenRadius;
}

}  // namespace vorlane::resources
