/*
 * Checks square LUT images and loads cube LUTs from floats or .cube text. A square image's size is
 * derived from its texture, while a cube's is recorded when it is loaded. Streamed text is parsed
 * and its rows counted before the LUT is touched, so a parse error leaves the LUT as it was.
 */
#include "color/CLutInput.h"

#include <cmath>
#include <istream>

#include "color/CubeParser.h"

namespace vorlane {

namespace {

// A width of 500 has the root 7.94 and so gives level 8; `check_shape` then refuses it, because
// level 8 needs a side of 512.
size_t level_of(size_t width) { return std::lround(std::cbrt(width)); }

}  // namespace

size_t CLutSquareInput::level() const { return get_texture() ? level_of(get_texture()->get_width()) : 0; }

Error CLutSquareInput::check_shape() const {
    const Texture& image = get_texture();
    if (!image) return Error(CommonError::NOT_FOUND, error_string("There is no LUT image"));
    return check_shape(image->get_width(), image->get_height());
}

Error CLutSquareInput::check_shape(size_t width, size_t height) {
    const size_t level = level_of(width), side = level * level * level;
    // Level 0 needs its own test, since an image of 0x0 would match the side 0.
    if (level == 0 || width != side || height != side) {
        return Error(CommonError::NOT_SUPPORTED,
                     error_string("An image of %zux%zu is not a square LUT", width, height));
    }
    if (level * level > kLargestSize) {
        return Error(CommonError::OUT_OF_RANGE, error_string("An image of %zux%zu holds a LUT of more than %zu nodes",
                                                             width, height, kLargestSize));
    }
    return Error();
}

Error CLutCubeInput::load_from_data(const float* data, size_t size) {
    lut_size_ = size;
    return load_from_data(data, size, size, size);
}

Error CLutCubeInput::load_from_data(const std::vector<float>& data, size_t size) {
    lut_size_ = size;
    return load_from_data(data, size, size, size);
}

std::istream& operator>>(std::istream& stream, CLutCubeInput& lut) {
    CubeParser cube;
    stream >> cube;
    // A cube of size 2 needs 8 rows, which are 32 floats at 4 channels.
    const size_t rows = cube.data.size() / cube.channels, nodes = cube.lut_size * cube.lut_size * cube.lut_size;
    if (rows != nodes) {
        throw Error(CommonError::PARSE_ERROR, error_string("3D lut has %zu rows in place of %zu", rows, nodes));
    }
    if (const Error error = lut.load_from_data(cube.data, cube.lut_size)) throw std::ios_base::failure(error.message());
    return stream;
}

}  // namespace vorlane
