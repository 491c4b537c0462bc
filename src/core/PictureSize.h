#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace vorlane {

struct PictureSize {
    size_t width = 0;
    size_t height = 0;
};

/// The size that the header of a picture file declares, which is what its decoder would allocate, read without
/// decoding anything. Knows PNG, JPEG, TIFF, WebP and BMP; gives nothing for other formats and for a header cut short.
std::optional<PictureSize> declared_size(const std::vector<uint8_t>& bytes);

}  // namespace vorlane
