#pragma once

#include <array>

namespace vorlane::resources {

using Rgb = std::array<double, 3>;
using Matrix = std::array<Rgb, 3>;  ///< by rows

template <class Function>
Rgb each(const Rgb& colour, Function function) {
    return {function(colour[0]), function(colour[1]), function(colour[2])};
}

inline double dot(const Rgb& a, const Rgb& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

inline Rgb operator*(const Matrix& m, const Rgb& v) { return {dot(m[0], v), dot(m[1], v), dot(m[2], v)}; }
Matrix operator*(const Matrix& a, const Matrix& b);
Matrix inverse(const Matrix& m);

struct Chromaticity {
    double x, y;
};

struct Gamut {
    Chromaticity red, green, blue, white;

    /// The share of each channel in a colour's luminance.
    Rgb luminance() const;

    /// Converts linear light into the other gamut, and white into its white (Bradford).
    Matrix to(const Gamut& other) const;

    /// Scales a colour's distance from the grey of its luminance.
    Matrix saturation(double factor) const;
};

constexpr Chromaticity kD65{0.3127, 0.3290};
constexpr Gamut kRec709{{0.64, 0.33}, {0.30, 0.60}, {0.15, 0.06}, kD65};
constexpr Gamut kDvrWideGamut{{0.8, 0.313}, {0.1682, 0.9877}, {0.079, -0.1155}, kD65};
constexpr Gamut kAcesAp1{{0.713, 0.293}, {0.165, 0.830}, {0.128, 0.044}, {0.32168, 0.33767}};

}  // namespace vorlane::resources
