#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

/// Small vectors and matrices. Their elements lie side by side without padding, as the kernels receive them.
namespace vorlane::math {

template <class Element, size_t N>
struct vector : std::array<Element, N> {
    constexpr Element& x() { return (*this)[0]; }
    constexpr Element& y() { return (*this)[1]; }
    constexpr Element x() const { return (*this)[0]; }
    constexpr Element y() const { return (*this)[1]; }
};

template <size_t N>
using float_vector = vector<float, N>;
using float2 = float_vector<2>;
using float3 = float_vector<3>;
using float4 = float_vector<4>;

using int2 = vector<int32_t, 2>;
using int3 = vector<int32_t, 3>;
using int4 = vector<int32_t, 4>;

using uint2 = vector<uint32_t, 2>;
using uint3 = vector<uint32_t, 3>;
using uint4 = vector<uint32_t, 4>;

/// Flags of 32 bits each, 0 or 1.
template <size_t N>
using bool_vector = vector<uint32_t, N>;
using bool2 = bool_vector<2>;
using bool3 = bool_vector<3>;
using bool4 = bool_vector<4>;

/// An N x N matrix, stored column by column.
template <size_t N>
struct float_matrix : std::array<float, N * N> {
    constexpr float& operator()(size_t row, size_t column) { return (*this)[column * N + row]; }
    constexpr float operator()(size_t row, size_t column) const { return (*this)[column * N + row]; }
};

using float2x2 = float_matrix<2>;
using float3x3 = float_matrix<3>;
using float4x4 = float_matrix<4>;

}  // namespace vorlane::math
