#pragma once

#include <iosfwd>
#include <vector>

#include "color/CLut.h"
#include "core/TextureInput.h"

namespace vorlane {

/// A LUT that is loaded from the host's memory. It has no texture and the size 0 until then.
class CLutInput : public CLut, public TextureInput {
public:
    using TextureInput::TextureInput;

    const Texture& get_texture() override { return TextureInput::get_texture(); }
    const Texture& get_texture() const override { return TextureInput::get_texture(); }
};

/// A square LUT image. The side of 512 pixels is level 8, which holds 64 nodes along each axis.
class CLutSquareInput : public CLutInput {
public:
    using CLutInput::CLutInput;

    /// From the width alone, by the nearest level.
    size_t get_lut_size() const override { return level() * level(); }
    Type get_lut_type() const override { return Type::lut_2d; }

    /// An error unless the image has exactly the shape that its LUT size implies, and no more than `kLargestSize`
    /// nodes along an axis.
    Error check_shape() const;
    /// The same for a picture of this size, as its header declares it before it is decoded.
    static Error check_shape(size_t width, size_t height);

private:
    size_t level() const;
};

/// A 3D LUT given as four floats for each node, red fastest.
class CLutCubeInput : public CLutInput {
public:
    using CLutInput::CLutInput;

    size_t get_lut_size() const override { return lut_size_; }
    Type get_lut_type() const override { return Type::lut_3d; }

    Error load_from_data(const float* data, size_t size);
    Error load_from_data(const std::vector<float>& data, size_t size);

private:
    using TextureInput::load_from_data;

    size_t lut_size_ = 0;
};

/// Loads the text of a .cube file. Throws an `Error` for text that is no complete table, and `std::ios_base::failure`
/// when the upload fails.
std::istream& operator>>(std::istream& stream, CLutCubeInput& lut);

}  // namespace vorlane
