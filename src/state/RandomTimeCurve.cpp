/*
 * Yields one value per call on a line between two random knots, and draws the next knot when the
 * walk reaches the current one. The getters, `set` and `get_next_value` share one mutex, and
 * threads that share a curve also share its progress.
 */
#include "state/RandomTimeCurve.h"

#include <algorithm>

namespace vorlane {
namespace {

float _lerpf_(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

// The lower bound of 1 keeps the divisions in `get_next_value` from dividing by zero.
RandomTimeCurve::Shape::Shape(float min, float max, int period, int length)
    : min(min), max(max), period(std::max(period, 1)), length(std::max(length, 1)) {}

RandomTimeCurve::RandomTimeCurve(float min, float max, float edge, int period, int length, DistributionType)
    : edge_(edge), shape_(min, max, period, length) {}

float RandomTimeCurve::get_min() const {
    const std::scoped_lock lock(mutex_);
    return shape_.min;
}

float RandomTimeCurve::get_max() const {
    const std::scoped_lock lock(mutex_);
    return shape_.max;
}

void RandomTimeCurve::set(float min, float max, int period, int length) {
    const Shape shape(min, max, period, length);
    const std::scoped_lock lock(mutex_);
    // Without this return, a caller that sets the same shape before every frame would hold the
    // curve at its edge.
    if (shape == shape_) return;
    shape_ = shape;
    counter_ = 0;
}

float RandomTimeCurve::get_next_value() const {
    const std::scoped_lock lock(mutex_);
    if (counter_ == 0) {
        generator_.seed(std::random_device()());
        to_ = edge_;
    }

    const int64_t interval = counter_ / shape_.period;
    const int64_t step = counter_ % shape_.period;
    if (step == 0) {
        from_ = to_;
        // With period 3 and length 24, frame 69 opens interval 23, the last, which heads for the
        // edge; frame 72 wraps to 0.
        to_ = interval + 1 == shape_.length ? edge_ : draw_knot();
    }

    counter_ = (counter_ + 1) % (int64_t{shape_.period} * shape_.length);
    return _lerpf_(from_, to_, static_cast<float>(step) / static_cast<float>(shape_.period));
}

// Scaled here, because a distribution must not be given reversed bounds, and a negative impact makes those.
float RandomTimeCurve::draw_knot() const {
    return _lerpf_(shape_.min, shape_.max, std::uniform_real_distribution<float>()(generator_));
}

}  // namespace vorlane
