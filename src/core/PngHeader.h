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

/// The size that a PNG file declares in its header chunk, which is what the decoder allocates, read without decoding
/// anything. Nothing for bytes that do not begin with the PNG signature and a whole header chunk first, as libpng
/// requires, whatever other format they may be.
std::optional<PictureSize> png_size(const std::vector<uint8_t>& bytes);

/// Whether every chunk after the signature lies whole within the bytes, up to the end chunk. A file cut short would
/// else cost its decoder every row that it still holds before it failed.
bool png_chunks_are_whole(const std::vector<uint8_t>& bytes);

}  // namespace vorlane
