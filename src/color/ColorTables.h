#pragma once

#include <cstdint>

#include "core/StreamSpace.h"

// Declares one table that the build computes and embeds (resources/tables/). Node k of an axis stands for k / 64.
#define VORLANE_COLOR_TABLE(space, direction)                                                                  \
    namespace vorlane::ocio::space::direction {                                                                \
    inline constexpr uint64_t __lut__size__ = 65;                                                              \
    inline constexpr uint64_t __lut__channels__ = 4;                                                           \
    extern const float __lut__data__[__lut__size__ * __lut__size__ * __lut__size__ * __lut__channels__] asm(   \
        "vorlane_lut_" #space "_" #direction);                                                                 \
    namespace lut {                                                                                            \
    inline constexpr VRLN_StreamSpace_LutParams params{true, __lut__size__, __lut__channels__, __lut__data__}; \
    }                                                                                                          \
    }

// Forward takes Cineon log to Rec.709 video, and inverse takes video to log.
VORLANE_COLOR_TABLE(CineonLog, forward)
VORLANE_COLOR_TABLE(CineonLog, inverse)

// Forward takes Rec.709 video into the space, and inverse takes it back. VRL2020 serves ACEScct (AP1).
VORLANE_COLOR_TABLE(DVRWGIntermediate, forward)
VORLANE_COLOR_TABLE(DVRWGIntermediate, inverse)
VORLANE_COLOR_TABLE(DVRWGRec709, forward)
VORLANE_COLOR_TABLE(DVRWGRec709, inverse)
VORLANE_COLOR_TABLE(VRL2020, forward)
VORLANE_COLOR_TABLE(VRL2020, inverse)

#undef VORLANE_COLOR_TABLE

namespace vorlane::ocio::VORLANE_MLUT_FC {

/// The transfer function of "Apple Gamma 2.0".
inline constexpr VRLN_StreamSpace_GammaParams gamma_parameters{true, {2, 0, 1, 0, 1, 0}};

}  // namespace vorlane::ocio::VORLANE_MLUT_FC
