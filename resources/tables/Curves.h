#pragma once

#include <cmath>

namespace vorlane::resources {

/// A transfer curve between linear light and code values.
struct Curve {
    double (*encode)(double light);
    double (*decode)(double code);
};

/// ITU-R BT.709, the camera's curve.
constexpr Curve kRec709Camera{
    [](double light) { return light < 0.018 ? 4.5 * light : 1.099 * std::pow(light, 0.45) - 0.099; },
    [](double code) { return code < 0.081 ? code / 4.5 : std::pow((code + 0.099) / 1.099, 1 / 0.45); },
};

/// ITU-R BT.1886, the display's curve.
constexpr Curve kRec709Display{
    [](double light) { return std::pow(light, 1 / 2.4); },
    [](double code) { return std::pow(code, 2.4); },
};

/// Ten-bit printing density: black at 95, white at 685, and 300 steps to a tenfold exposure.
constexpr double kCineonBlack = 0.0107977516;  // 10^((95 - 685) / 300)
constexpr Curve kCineon{
    [](double light) { return (685 + 300 * std::log10(light * (1 - kCineonBlack) + kCineonBlack)) / 1023; },
    [](double code) { return (std::pow(10, (1023 * code - 685) / 300) - kCineonBlack) / (1 - kCineonBlack); },
};

constexpr Curve kDvrIntermediate{
    [](double light) {
        return light <= 0.00262409 ? light * 10.44426855 : (std::log2(light + 0.0075) + 7) * 0.07329248;
    },
    [](double code) { return code <= 0.02740668 ? code / 10.44426855 : std::exp2(code / 0.07329248 - 7) - 0.0075; },
};

/// Academy S-2016-001.
constexpr Curve kAcesCct{
    [](double light) {
        return light <= 0.0078125 ? light * 10.54023774 + 0.07290553 : (std::log2(light) + 9.72) / 17.52;
    },
    [](double code) { return code <= 0.15525114 ? (code - 0.07290553) / 10.54023774 : std::exp2(code * 17.52 - 9.72); },
};

}  // namespace vorlane::resources
