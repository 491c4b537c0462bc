/*
 * Builds an identity LUT on the GPU during construction: it allocates a texture shaped for the
 * type, then runs the kernel that fills it.
 */
#include "color/CLutIdentity.h"

#include <cmath>

namespace vorlane {

CLutIdentity::CLutIdentity(const void* command_queue, const char* function, Type type, size_t lut_size,
                           bool wait_until_completed, const std::string& library_path)
    : Function(command_queue, function, wait_until_completed, library_path), FixedCLut(type, lut_size) {
    constexpr math::float2 kSlopeAndOffset{1, 0};
    if (type == Type::lut_2d) {
        // Rounds down to a whole level: for the size 33 the root is 5.74, so the level is 5, the
        // side 125, and the image holds 25 nodes along each axis.
        const auto level = static_cast<uint32_t>(std::sqrt(static_cast<float>(lut_size)));
        const size_t side = size_t{level} * level * level;
        texture_ = make_texture(side, side, 1);
        execute(CommandEncoder::Size::From(texture_), texture_, kSlopeAndOffset, level);
    } else {
        texture_ = make_texture(lut_size, lut_size, lut_size);
        execute(CommandEncoder::Size::From(texture_), texture_, kSlopeAndOffset);
    }
}

}  // namespace vorlane
