#pragma once

#include <algorithm>
#include <utility>

#include "core/Limit.h"

/// The records that `State` is made of; other code names them through it, as `State::Limits`. Nothing keeps a value
/// within its bounds: one outside them maps linearly beyond the range, unless a kernel asks for it bounded.
namespace vorlane::state {

/// A slider: its value and bounds in the page's units, and the range in which the kernels want it.
struct Limits {
    float value = 0;
    float min = 0;
    float max = 100;
    float out_min = 0;
    float out_max = 1;

    float get_value() const { return value; }
    float get_normalized_value() const {
        return min == max ? out_min : (value - min) / (max - min) * (out_max - out_min) + out_min;
    }
    /// The normalised value held within the kernels' range, NaN as `out_min`: for one that becomes a size or a radius.
    float get_bounded_value() const {
        return math::limit(get_normalized_value(), std::min(out_min, out_max), std::max(out_min, out_max));
    }
};

/// A slider from 0 to 100.
constexpr Limits percent(float value, float out_min = 0, float out_max = 1) {
    return {value, 0, 100, out_min, out_max};
}

/// A slider from `-bound` to `bound` that rests in the middle.
constexpr Limits centred(float bound, float out_bound) { return {0, -bound, bound, -out_bound, out_bound}; }

/// A black or a white point, in percent.
struct Cut {
    float value = 0;
    float min = 0;
    float max = 100;

    float get_normalized_value() const { return value / 100; }
};

struct Segment {
    float value = 0;
    float min = 0;
    float max = 100;

    /// The position within the bounds, from 0 to 1, plus `min`.
    float get_value() const { return Limits{value, min, max}.get_normalized_value() + min; }

    /// Lifts 0..1 to 0.2..1.
    float get_effective_value() const {
        const float v = get_value();
        return 0.68f * v + 0.12f * v * v + 0.2f;
    }
};

struct Threshold {
    float upper_value = 80;
    float min = 0;
    float max = 100;

    /// Falls from 1 at `min` to 0.5 at `max`.
    float get_upper() const { return (1 - Limits{upper_value, min, max}.get_normalized_value()) * 0.5f + 0.5f; }
};

struct Clipping {
    float low = 0.001f;
    float high = 0.001f;
};

struct MaskView {
    bool mode = false;  ///< show the effect's mask in place of the picture
    float level = 1;
};

/// How far an animated value may wander to either side.
struct TimeCurve {
    Limits impact;

    std::pair<float, float> get_range() const {
        const float amplitude = impact.get_normalized_value();
        return {-amplitude, amplitude};
    }
};

struct Position {
    struct Coord {
        float x = 0;
        float y = 0;
    };

    Coord coord;
    bool in_progress = false;  ///< the on-screen handle is being dragged
};

}  // namespace vorlane::state
