#include "color/Profiles.h"

#include <utility>

#include "color/CLutInput.h"
#include "core/LutLimits.h"
#include "core/PngHeader.h"
#include "lutxmp/CameraLutXmp.h"
#include "lutxmp/MLutXmp.h"

namespace vorlane {

LutProfile::LutProfile(const void* command_queue, _VRLN_StreamSpace_ space, VRLN_TransformDirection direction,
                       bool wait_until_completed)
    : Command(command_queue, wait_until_completed), space_(std::move(space)), direction_(direction) {}

Error LutProfile::load_image(const std::vector<uint8_t>& bytes, Lut& lut) const {
    // A few hundred bytes may make a decoder take gigabytes or minutes, and only PNG's header, which libpng requires
    // first, tells what decoding will take. OpenCV hands the bytes to the first decoder that claims their signature,
    // and none asked before PNG's claims bytes that begin with it; so anything else is refused, whatever it resembles.
    const auto size = png_size(bytes);
    if (!size) return Error(CommonError::NOT_SUPPORTED, error_string("A LUT picture is read only as PNG"));
    if (const Error error = CLutSquareInput::check_shape(size->width, size->height)) return error;
    CLutSquareInput square(get_command_queue());
    // libpng would inflate every text chunk and keep it, and the image data to its end, whatever the rows take.
    if (const Error error = square.load_from_png(bytes, {kLargestLutSide, kLargestLutPicture})) return error;
    if (const Error error = square.check_shape()) return error;
    lut = std::make_shared<CLutTransform>(get_command_queue(), square, CLut::Type::lut_3d, 0, space_, direction_);
    return Error();
}

Error CameraProfile::load(const CameraLutXmp& file) { return load_image(file.get_clut(), lut_); }

Error FilmProfile::load(const MLutXmp& file) {
    const auto& images = file.get_cluts();
    for (size_t k = 0; k < images.size() && k < luts_.size(); ++k) {
        if (const Error error = load_image(images[k], luts_[k])) return error;
    }
    return Error();
}

}  // namespace vorlane
