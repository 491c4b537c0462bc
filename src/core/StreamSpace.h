#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Math.h"

namespace vorlane {

enum VRLN_StreamSpace_Type : int32_t {
    VRLN_ColorSpace = 0,
    VRLN_CameraSpace = 30,  ///< converted by a profile from the camera catalogue
};

enum VRLN_TransformDirection : int32_t {
    VRLN_Forward = 0,      ///< from the working space into the stream's
    VRLN_Inverse = 1,      ///< from the stream's space into the working space
    VRLN_NoDirection = 2,  ///< profile LUTs, which depend on neither
};

struct VRLN_StreamSpace_GammaParams {
    bool enabled = false;
    std::array<float, 6> params{};  ///< the exponent comes first
};

struct VRLN_StreamSpace_AuxParams {
    bool enabled = false;
    std::array<float, 10> params{};
};

struct VRLN_StreamSpace_TransformFunc {
    bool is_identity = false;
    math::float4x4 forward_matrix{};
    math::float4x4 inverse_matrix{};
    VRLN_StreamSpace_GammaParams gamma{};
    VRLN_StreamSpace_AuxParams aux{};
};

struct VRLN_StreamSpace_LutParams {
    bool enabled = false;
    uint32_t size = 0;  ///< nodes along each axis
    uint32_t channels = 0;
    const float* data = nullptr;  ///< RGBA nodes, red fastest; not owned
};

struct VRLN_StreamSpace_TransformLut {
    bool is_identity = false;
    VRLN_StreamSpace_LutParams forward{};
    VRLN_StreamSpace_LutParams inverse{};
};

/// The colour space of a stream of frames: an analytic transfer function and a pair of 3D LUTs.
struct _VRLN_StreamSpace_ {
    VRLN_StreamSpace_Type type = VRLN_ColorSpace;
    bool expandable = false;
    VRLN_StreamSpace_TransformFunc transform_func{};
    VRLN_StreamSpace_TransformLut transform_lut{};
    std::string id = "rec_709_g22";
    std::string name = "Rec.709";

    bool operator==(const _VRLN_StreamSpace_& other) const { return type == other.type && id == other.id; }
};

constexpr math::float4x4 stream_matrix_transform_identity() { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }

constexpr VRLN_StreamSpace_TransformFunc stream_space_transform_func_identity() {
    return {true, stream_matrix_transform_identity(), stream_matrix_transform_identity()};
}

/// Both halves hold a table of zeros: something to bind, which no kernel reads.
inline VRLN_StreamSpace_TransformLut stream_space_transform_lut_identity() {
    static constexpr std::array<float, 4 * 4 * 4 * 4> kZeroLut{};
    constexpr VRLN_StreamSpace_LutParams kPlaceholder{true, 4, 0, kZeroLut.data()};
    return {true, kPlaceholder, kPlaceholder};
}

inline _VRLN_StreamSpace_ stream_space_identity() {
    return {.transform_func = stream_space_transform_func_identity(),
            .transform_lut = stream_space_transform_lut_identity()};
}

}  // namespace vorlane
