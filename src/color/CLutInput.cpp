#include "color/CLutInput.h"

#include <cmath>
#include <istream>

#include "color/CubeParser.h"

namespace vorlane {

size_t CLutSquareInput::level() const { return get_texture() ? std::lround(std::cbrt(get_texture()->get_width())) : 0; }

Error CLutSquareInput::check_shape() const {
    const Texture& image = get_texture();
    if (!image) return Error(CommonError::NOT_FOUND, error_string("There is no LUT image"));
    const size_t side = level() * get_lut_size();
    if (image->get_width() == side && image->get_height() == side) return Error();
    return Error(CommonError::NOT_SUPPORTED,
                 error_string("An image of %zux%zu is not a square LUT", image->get_width(), image->get_height()));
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
    const size_t rows = cube.data.size() / cube.channels, nodes = cube.lut_size * cube.lut_size * cube.lut_size;
    if (rows != nodes) {
        throw Error(CommonError::PARSE_ERROR, error_string("3D lut has %zu rows in place of %zu", rows, nodes));
    }
    if (const Error error = lut.load_from_data(cube.data, cube.lut_size)) throw std::ios_base::failure(error.message());
    return stream;
}

}  // namespace vorlane
