#include "core/TextureInput.h"

#include <istream>
#include <iterator>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "core/Command.h"

namespace vorlane {

struct impl::TextureInput : Command {
    explicit TextureInput(const void* command_queue) : Command(command_queue, true) {}

    Texture texture;
};

namespace {

double sample_scale(int depth) {
    switch (depth) {
        case CV_8U:
        case CV_8S:
            return 0x1p-8;
        case CV_16U:
            return 0x1p-16;
        case CV_32S:
            return 0x1p-24;
        default:
            return 1;
    }
}

/// Throws for bytes that are no picture.
nonstd::expected<cv::Mat, Error> decode_to_rgba_floats(const std::vector<uint8_t>& bytes) {
    const auto unsupported = [](const char* text) {
        return nonstd::make_unexpected(Error(CommonError::NOT_SUPPORTED, error_string("%s", text)));
    };
    cv::Mat image = cv::imdecode(bytes, cv::IMREAD_UNCHANGED);
    const int channels = image.channels();
    if (image.depth() == CV_16S) return unsupported("Image pixel depth is not supported");
    if (channels == 2 || channels > 4) return unsupported("Image channels depth is not supported");

    cv::cvtColor(image, image,
                 channels == 1   ? cv::COLOR_GRAY2RGBA
                 : channels == 3 ? cv::COLOR_BGR2RGBA
                                 : cv::COLOR_BGRA2RGBA);
    image.convertTo(image, CV_32FC4, sample_scale(image.depth()));
    return image;
}

}  // namespace

TextureInput::TextureInput(const void* command_queue) : impl_(std::make_shared<impl::TextureInput>(command_queue)) {}

const Texture& TextureInput::get_texture() { return impl_->texture; }

const Texture& TextureInput::get_texture() const { return impl_->texture; }

Error TextureInput::load_from_image(const std::vector<uint8_t>& bytes) {
    try {
        const auto image = decode_to_rgba_floats(bytes);
        if (!image) return image.error();
        return load_from_data(image->ptr<float>(), image->cols, image->rows, 1);
    } catch (const std::exception& exception) {
        return Error(CommonError::EXCEPTION, exception.what());
    }
}

Error TextureInput::load_from_image(const uint8_t* bytes, size_t length) {
    return load_from_image(std::vector<uint8_t>(bytes, bytes + length));
}

Error TextureInput::load_from_data(const std::vector<float>& data, size_t width, size_t height, size_t depth) {
    // Divides, because the product of the sizes may overflow. A depth of 0 still makes one slice.
    if (width > 0 && height > 0 && data.size() / 4 / width / height < std::max<size_t>(depth, 1)) {
        return Error(CommonError::OUT_OF_RANGE, error_string("%zu floats are too few for a texture of %zux%zux%zu",
                                                             data.size(), width, height, depth));
    }
    return load_from_data(data.data(), width, height, depth);
}

Error TextureInput::load_from_data(const std::vector<float>& data, size_t width, size_t height) {
    return load_from_data(data, width, height, 1);
}

Error TextureInput::load_from_data(const float* data, size_t width, size_t height, size_t depth) {
    try {
        impl_->texture = TextureDesc::of_size(width, height, depth).make(impl_->get_command_queue(), data);
        return Error();
    } catch (const std::exception& exception) {
        return Error(CommonError::EXCEPTION, exception.what());
    }
}

Error TextureInput::load_from_data(const float* data, size_t width, size_t height) {
    return load_from_data(data, width, height, 1);
}

std::istream& operator>>(std::istream& stream, TextureInput& input) {
    const std::vector<uint8_t> bytes(std::istreambuf_iterator<char>(stream), {});
    if (const Error error = input.load_from_image(bytes)) throw std::ios_base::failure(error.message());
    return stream;
}

}  // namespace vorlane
