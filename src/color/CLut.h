#pragma once

#include <cstddef>
#include <cstdint>

#include "core/LutLimits.h"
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

    /// The most nodes along an axis of a LUT read from a file.
    static constexpr size_t kLargestSize = kLargestLutSize;

    virtual ~CLut() = default;

    virtual const Texture& get_texture() const = 0;

    /// The nodes along each axis of the colour cube.
    virtual size_t get_lut_size() const = 0;
    virtual Type get_lut_type() const = 0;

    size_t get_channels() const { return get_texture() ? get_texture()->get_channels() : 0; }
};

/// A LUT that its constructor computes, and that never changes afterwards.
class FixedCLut : public CLut {
public:
    const Texture& get_texture() const override { return texture_; }
    size_t get_lut_size() const override { return lut_size_; }
    Type get_lut_type() const override { return type_; }

protected:
    FixedCLut(Type type, size_t lut_size) : type_(type), lut_size_(lut_size) {}

    Texture texture_;

private:
    Type type_;
    size_t lut_size_;
};

}  // namespace vorlane
