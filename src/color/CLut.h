#pragma once

#include <cstddef>
#include <cstdint>

#include "core/TextureHolder.h"

namespace vorlane {

/// A colour lookup table in a texture of 32-bit floats.
class CLut {
public:
    enum class Type : int32_t {
        lut_1d,   ///< three curves, held as the cube that they span
        lut_2d,   ///< a square image of tiles: red along x and green down y within a tile, blue by tile
        lut_3d,   ///< red along the width, green along the height, blue along the depth
        lut_hald  ///< an image of the cube's nodes one after the other, red fastest
    };

    virtual ~CLut() = default;

    virtual const Texture& get_texture() const = 0;

    /// The nodes along each axis of the colour cube.
    virtual size_t get_lut_size() const = 0;
    virtual Type get_lut_type() const = 0;

    size_t get_channels() const { return get_texture() ? get_texture()->get_channels() : 0; }
};

}  // namespace vorlane
