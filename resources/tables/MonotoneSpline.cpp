/*
 * Fixes a slope at each knot on construction, then evaluates the cubic between the two knots
 * around a value. The inverse picks the segment by y and bisects it, so the knots must rise in
 * both x and y.
 */
#include "MonotoneSpline.h"

#include <algorithm>
#include <cmath>

namespace vorlane::resources {
namespace {

using Knot = MonotoneSpline::Knot;

double secant(const Knot& a, const Knot& b) { return (b.y - a.y) / (b.x - a.x); }

double between(const Knot& a, const Knot& b, double x) {
    const double width = b.x - a.x;
    const double t = (x - a.x) / width;
    return a.y + (b.y - a.y) * t * t * (3 - 2 * t) + width * t * (1 - t) * (a.slope * (1 - t) - b.slope * t);
}

}  // namespace

MonotoneSpline::MonotoneSpline(std::vector<Knot> knots) : knots_(std::move(knots)) {
    const size_t last = knots_.size() - 1;
    knots_[0].slope = secant(knots_[0], knots_[1]);
    knots_[last].slope = secant(knots_[last - 1], knots_[last]);
    for (size_t i = 1; i < last; ++i) {
        const Knot &before = knots_[i - 1], &after = knots_[i + 1];
        Knot& knot = knots_[i];
        const double weight = (1 + (after.x - knot.x) / (after.x - before.x)) / 3;
        // This weighted harmonic mean leans towards the flatter side and stays below three times
        // either secant, which keeps the cubic from overshooting. With equal gaps and secants of 1
        // and 3, the weight is 0.5 and the slope 1.5.
        knot.slope = 1 / (weight / secant(before, knot) + (1 - weight) / secant(knot, after));
    }
}

double MonotoneSpline::operator()(double x) const {
    const auto next = std::ranges::upper_bound(knots_, x, {}, &Knot::x);
    if (next == knots_.begin()) return knots_.front().y;
    if (next == knots_.end()) return knots_.back().y;
    return between(next[-1], *next, x);
}

double MonotoneSpline::inverse(double y) const {
    const auto next = std::ranges::upper_bound(knots_, y, {}, &Knot::y);
    if (next == knots_.begin()) return knots_.front().x;
    if (next == knots_.end()) return knots_.back().x;

    double low = next[-1].x, high = next->x;
    // The segment rises, so halving closes in on y. A gap of 1 takes 27 rounds.
    while (high - low > 1e-8) {
        const double middle = (low + high) / 2;
        (between(next[-1], *next, middle) < y ? low : high) = middle;
    }
    return low;
}

}  // namespace vorlane::resources
