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

/// Where a chunk of a PNG file lies: its length, type, data and checksum.
struct PngChunk {
    size_t begin = 0;
    size_t end = 0;
    bool is_image_data = false;
    bool is_end = false;
};

/// The chunk that begins at `offset`, the first one being just past the signature; nothing when it does not lie whole
/// within the bytes.
std::optional<PngChunk> png_chunk_at(const std::vector<uint8_t>& bytes, size_t offset);

/// Where the first chunk begins.
inline constexpr size_t kPngFirstChunk = 8;

/// Whether every chunk after the signature lies whole within the bytes, up to the end chunk. A file cut short would
/// else cost its decoder every row that it still holds before it failed.
bool png_chunks_are_whole(const std::vector<uint8_t>& bytes);

}  // namespace vorlane
