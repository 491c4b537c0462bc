/*
 * Brings encoded pictures and raw floats into one GPU texture. Pictures are decoded by OpenCV or
 * decode_png into RGBA floats in huge-page memory, then handed to the pointer form of
 * load_from_data. That form replaces the held texture as its last step, after the making has
 * succeeded. Standard exceptions from decoding or making come back as an Error, which the stream
 * operator turns into an exception again.
 */
#include "core/TextureInput.h"

#include <istream>
#include <iterator>
#include <optional>
#include <string>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "core/Command.h"
#include "native/HugePages.h"

namespace vorlane {

// Copies of a vorlane::TextureInput share this state through `impl_`, so a load through one copy
// shows in the others.
struct impl::TextureInput : Command {
    explicit TextureInput(const void* command_queue) : Command(command_queue, true) {}

    Texture texture;
};

namespace {

// The factor is a power of two, so 8-bit white becomes 255 / 256 = 0.99609375. Floating-point
// samples keep their values.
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

Error check_supported(const cv::Mat& image) {
    // Refused here because sample_scale has no case for it and would leave its values unscaled.
    if (image.depth() == CV_16S) {
        return Error(CommonError::NOT_SUPPORTED, error_string("Image pixel depth is not supported"));
    }
    if (image.channels() == 2 || image.channels() > 4) {
        return Error(CommonError::NOT_SUPPORTED, error_string("Image channels depth is not supported"));
    }
    return Error();
}

int rgba_conversion(const cv::Mat& image) {
    // OpenCV decodes colour with blue first, while the texture takes red first. A missing alpha is
    // filled with the largest value of the sample type, so for 8 bits it ends as 0.99609375, not
    // 1.
    return image.channels() == 1   ? cv::COLOR_GRAY2RGBA
           : image.channels() == 3 ? cv::COLOR_BGR2RGBA
                                   : cv::COLOR_BGRA2RGBA;
}

/// Bytes that are no picture decode to nothing, which the conversion refuses with OpenCV's own reason.
const std::string& refusal_of_nothing() {
    // Provokes the refusal once, on first use, and keeps its text for later calls.
    static const std::string refusal = [] {
        try {
            cv::Mat nothing;
            cv::cvtColor(cv::Mat(), nothing, cv::COLOR_GRAY2RGBA);
        } catch (const cv::Exception& exception) {
            return std::string(exception.what());
        }
        return std::string();
    }();
    return refusal;
}

/// Row by row, which spares a copy of the whole picture between the two steps.
void convert_to_rgba_floats(const cv::Mat& image, const cv::Mat& floats) {
    // Kept outside the loop, so that rows of the same size and type reuse one buffer.
    cv::Mat rgba;
    for (int y = 0; y < image.rows; ++y) {
        cv::cvtColor(image.row(y), rgba, rgba_conversion(image));
        // The row already has the target's size and type, so convertTo writes into the caller's
        // memory instead of allocating its own.
        rgba.convertTo(floats.row(y), CV_32FC4, sample_scale(image.depth()));
    }
}

}  // namespace

TextureInput::TextureInput(const void* command_queue) : impl_(std::make_shared<impl::TextureInput>(command_queue)) {}

const Texture& TextureInput::get_texture() { return impl_->texture; }

const Texture& TextureInput::get_texture() const { return impl_->texture; }

Error TextureInput::load_from_image(const std::vector<uint8_t>& bytes) {
    try {
        // Keeps the file's own sample depth and alpha; a conversion to 8 bits would cost 16-bit
        // pictures their precision.
        const cv::Mat image = cv::imdecode(bytes, cv::IMREAD_UNCHANGED);
        if (Error error = check_supported(image)) return error;
        // An empty image passes the check above, as it counts as one 8-bit channel, so it has to
        // be caught before its size is used.
        if (image.empty()) return Error(CommonError::EXCEPTION, refusal_of_nothing());

        // Takes 16 bytes a pixel: 1920x1080 needs 33,177,600 bytes.
        const native::HugePages memory(image.total() * sizeof(cv::Vec4f));
        if (!memory.address()) throw std::bad_alloc();
        // This header borrows the memory without owning it, so `memory` must be declared first and
        // live longer.
        const cv::Mat floats(image.size(), CV_32FC4, memory.address());
        convert_to_rgba_floats(image, floats);
        return load_from_data(floats.ptr<float>(), image.cols, image.rows, 1);
    } catch (const std::exception& exception) {
        return Error(CommonError::EXCEPTION, exception.what());
    }
}

Error TextureInput::load_from_png(const std::vector<uint8_t>& bytes, const PngLimits& limits) {
    try {
        std::optional<native::HugePages> memory;
        PictureSize size;
        // The size is known only once decoding has begun, so the memory is made in this callback,
        // and `size` is kept for the texture.
        const auto place = [&](const PictureSize& declared) {
            size = declared;
            memory.emplace(size.width * size.height * 4 * sizeof(float));
            if (!memory->address()) throw std::bad_alloc();
            return static_cast<float*>(memory->address());
        };
        if (const Error error = decode_png(bytes, limits, place)) return error;
        // Relies on decode_png having called `place` before it reports success, since nothing else
        // sets `memory` and `size`.
        return load_from_data(static_cast<const float*>(memory->address()), size.width, size.height, 1);
    } catch (const std::exception& exception) {
        return Error(CommonError::EXCEPTION, exception.what());
    }
}

Error TextureInput::load_from_image(const uint8_t* bytes, size_t length) {
    return load_from_image(std::vector<uint8_t>(bytes, bytes + length));
}

// For 2x2x1, 16 floats pass, while 15 give 15 / 4 / 2 / 2 = 0 in whole numbers and are refused. A
// width or height of 0 skips the check, which keeps the division from dividing by zero.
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
    // Reads the buffer directly, because formatted extraction would skip bytes that look like
    // blanks.
    const std::vector<uint8_t> bytes(std::istreambuf_iterator<char>(stream), {});
    // Thrown whatever exception mask the stream has, and without setting its state flags.
    if (const Error error = input.load_from_image(bytes)) throw std::ios_base::failure(error.message());
    return stream;
}

}  // namespace vorlane
