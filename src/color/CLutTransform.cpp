/*
 * Converts a LUT to another type or size on the GPU. `CLutTransform` first fills its texture with
 * an identity of the target shape, then runs the kernel chosen by the pair of types, which
 * replaces those nodes with the source's colours. A Hald source is first rearranged into a 3D LUT
 * through host memory.
 */
#include "color/CLutTransform.h"

#include <stdexcept>

#include "color/CLutIdentity.h"

namespace vorlane {
namespace {

/// By the type of the source, then by that of the target.
constexpr const char* kConversions[3][3] = {
    {"kernel_resample3DLut_to_3DLut", "kernel_convert1DLut_to_2DLut", "kernel_convert1DLut_to_3DLut"},
    {"kernel_convert2DLut_to_1DLut", "kernel_resample2DLut_to_2DLut", "kernel_convert2DLut_to_3DLut"},
    {"kernel_convert3DLut_to_1DLut", "kernel_convert3DLut_to_2DLut", "kernel_resample3DLut_to_3DLut"},
};

const Texture& texture_of(const CLut& source) {
    if (!source.get_texture()) throw std::runtime_error("A LUT without a texture cannot be converted");
    return source.get_texture();
}

// Returns the texture by value, as the LUT object that made it is gone once the return statement
// ends.
Texture make_identity(const void* queue, CLut::Type type, size_t size) {
    switch (type) {
        case CLut::Type::lut_1d:
            return CLut1DIdentity(queue, size).get_texture();
        case CLut::Type::lut_2d:
            return CLut2DIdentity(queue, size).get_texture();
        case CLut::Type::lut_3d:
            return CLut3DIdentity(queue, size).get_texture();
        // Refusing a Hald target here also keeps `convert` inside its 3 by 3 table, where that
        // type would be index 3.
        default:
            throw std::runtime_error("A LUT cannot be converted to a Hald image");
    }
}

void convert(const void* queue, const CLut& source, const CLut& target, const std::string& library_path) {
    // The rearranged LUT reports itself as 3D, so this recurses only once.
    if (source.get_lut_type() == CLut::Type::lut_hald) {
        return convert(queue, CLutHaldTo3DTransform(queue, source), target, library_path);
    }
    // A 3D source and a 2D target pick row 2, column 1: `kernel_convert3DLut_to_2DLut`.
    const char* name = kConversions[static_cast<int>(source.get_lut_type())][static_cast<int>(target.get_lut_type())];
    CLutTransformFunction(queue, name, texture_of(source), target.get_texture(), true, library_path);
}

}  // namespace

CLutTransformFunction::CLutTransformFunction(const void* command_queue, const std::string& function_name,
                                             const Texture& source, const Texture& destination,
                                             bool wait_until_completed, const std::string& library_path)
    : Function(command_queue, function_name, wait_until_completed, library_path) {
    // The destination is passed twice, since its identity nodes are also the input that the result
    // replaces.
    execute(CommandEncoder::Size::From(destination), destination, destination, source);
}

CLutTransform::CLutTransform(const void* command_queue, const CLut& source, Type target_type, size_t lut_size,
                             const _VRLN_StreamSpace_&, VRLN_TransformDirection, bool, const std::string& library_path)
    : FixedCLut(target_type, lut_size ? lut_size : source.get_lut_size()) {
    texture_ = make_identity(command_queue, target_type, get_lut_size());
    convert(command_queue, source, *this, library_path);
}

CLutHaldTo3DTransform::CLutHaldTo3DTransform(const void* command_queue, const CLut& source)
    : FixedCLut(Type::lut_3d, source.get_lut_size()) {
    std::vector<float> pixels;
    if (const Error error = texture_of(source)->get_contents(pixels)) throw std::runtime_error(error.message());
    const size_t size = get_lut_size();
    // Dividing step by step avoids the overflow that cubing the size could bring, and the zero
    // test must come first. For the size 64, 512x512 pixels give 262144 / 64 / 64 = 64 and pass;
    // 512x511 give 63 and throw.
    if (size == 0 || pixels.size() / 4 / size / size < size) {
        throw std::runtime_error(message_string("A Hald image has too few pixels for a LUT of size %zu", size));
    }
    texture_ = TextureDesc::of_size(size, size, size).make(command_queue, pixels.data());
}

}  // namespace vorlane
