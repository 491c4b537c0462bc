#pragma once

#include <cstdint>
#include <mutex>
#include <random>

namespace vorlane {

class RandomTimeCurveProtocol {
public:
    virtual ~RandomTimeCurveProtocol() = default;

    virtual float get_min() const = 0;
    virtual float get_max() const = 0;

    /// Starts a new curve if anything changes. A period or a length below 1 counts as 1.
    virtual void set(float min, float max, int period, int length) = 0;

    /// Moves on by one frame.
    virtual float get_next_value() const = 0;
};

/// Straight lines between random knots that stand `period` frames apart. A curve leaves the `edge` value and is back
/// on it after `length` periods, where a new one begins. Several threads may share one.
class RandomTimeCurve final : public RandomTimeCurveProtocol {
public:
    enum class DistributionType { uniform = 0 };

    RandomTimeCurve(float min, float max, float edge, int period, int length,
                    DistributionType type = DistributionType::uniform);

    float get_min() const override;
    float get_max() const override;
    void set(float min, float max, int period, int length) override;
    float get_next_value() const override;

private:
    struct Shape {
        Shape(float min, float max, int period, int length);
        bool operator==(const Shape&) const = default;

        float min;
        float max;
        int period;
        int length;
    };

    float draw_knot() const;

    const float edge_;
    Shape shape_;

    mutable std::mutex mutex_;
    mutable std::mt19937 generator_;
    mutable int64_t counter_ = 0;  ///< frames since the curve began
    // The knots on either side of the current frame. Each is drawn as it comes into view, so length costs no memory.
    mutable float from_ = 0;
    mutable float to_ = 0;
};

}  // namespace vorlane
