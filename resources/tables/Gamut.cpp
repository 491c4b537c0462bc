/*
 * Derives the matrices between gamuts from the chromaticities of their primaries and whites. A
 * gamut goes to XYZ, then to cone responses relative to its own white, and a conversion joins one
 * gamut's path to the inverse of the other's.
 */
#include "Gamut.h"

namespace vorlane::resources {
namespace {

template <class Function>
Matrix matrix_of(Function element) {
    Matrix m;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) m[row][column] = element(row, column);
    }
    return m;
}

Rgb xyz(Chromaticity c) { return {c.x / c.y, 1, (1 - c.x - c.y) / c.y}; }

Matrix to_xyz(const Gamut& gamut) {
    const Matrix primaries{xyz(gamut.red), xyz(gamut.green), xyz(gamut.blue)};
    const Matrix unscaled = matrix_of([&](int row, int column) { return primaries[column][row]; });
    // Weights the primaries so that (1, 1, 1) lands on the white with a luminance of 1.
    const Rgb scale = inverse(unscaled) * xyz(gamut.white);
    return matrix_of([&](int row, int column) { return unscaled[row][column] * scale[column]; });
}

/// Into Bradford's cone responses, relative to those of the gamut's white.
Matrix to_adapted_cones(const Gamut& gamut) {
    constexpr Matrix kBradford{{{0.8951, 0.2664, -0.1614}, {-0.7502, 1.7135, 0.0367}, {0.0389, -0.0685, 1.0296}}};
    const Rgb white = kBradford * xyz(gamut.white);
    return matrix_of([&](int row, int column) { return kBradford[row][column] / white[row]; }) * to_xyz(gamut);
}

}  // namespace

Matrix operator*(const Matrix& a, const Matrix& b) {
    return matrix_of([&](int row, int column) { return dot(a[row], {b[0][column], b[1][column], b[2][column]}); });
}

Matrix inverse(const Matrix& m) {
    const Matrix cofactors = matrix_of([&](int row, int column) {
        // The wrapped indices give each cofactor its sign. Row 0, column 1 takes m[1][2] * m[2][0]
        // - m[1][0] * m[2][2], with no minus to add.
        const auto at = [&](int down, int right) { return m[(row + down) % 3][(column + right) % 3]; };
        return at(1, 1) * at(2, 2) - at(1, 2) * at(2, 1);
    });
    const double determinant = dot(m[0], cofactors[0]);
    return matrix_of([&](int row, int column) { return cofactors[column][row] / determinant; });
}

Rgb Gamut::luminance() const { return to_xyz(*this)[1]; }

Matrix Gamut::to(const Gamut& other) const { return inverse(to_adapted_cones(other)) * to_adapted_cones(*this); }

Matrix Gamut::saturation(double factor) const {
    const Rgb weights = luminance();
    // The weights add up to 1, and so does each row, which leaves greys unchanged. A factor of 1
    // gives the identity, and 0 puts the luminance in every channel.
    return matrix_of([&](int row, int column) { return (1 - factor) * weights[column] + factor * (row == column); });
}

}  // namespace vorlane::resources
