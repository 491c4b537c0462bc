/*
 * Walks the chunk framing of a PNG file in memory, without libpng and without verifying checksums.
 * Each chunk's `end` is the offset of the next, so a walk starts at `kPngFirstChunk` and stops at
 * the end chunk or where a chunk does not fit.
 */
#include "core/PngHeader.h"

#include <string_view>

namespace vorlane {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n";
static_assert(kSignature.size() == kPngFirstChunk);
constexpr size_t kHeaderLength = 13;

// Highest byte first: 00 00 01 00 gives 256. The caller must have checked that four bytes lie
// there.
uint32_t big_endian(const std::vector<uint8_t>& bytes, size_t offset) {
    uint32_t value = 0;
    for (size_t k = 0; k < 4; ++k) value = value << 8 | bytes[offset + k];
    return value;
}

bool has(const std::vector<uint8_t>& bytes, size_t offset, std::string_view magic) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()) + offset, magic.size()) == magic;
}

}  // namespace

std::optional<PngChunk> png_chunk_at(const std::vector<uint8_t>& bytes, size_t offset) {
    constexpr size_t kFraming = 12;
    if (offset > bytes.size() || bytes.size() - offset < kFraming) return {};
    const size_t length = big_endian(bytes, offset);
    // Subtracting cannot wrap around as adding a huge length might. Of 30 bytes, a chunk at 8 may
    // hold at most 10 of data.
    if (length > bytes.size() - offset - kFraming) return {};
    return PngChunk{.begin = offset,
                    .end = offset + kFraming + length,
                    .is_image_data = has(bytes, offset + 4, "IDAT"),
                    .is_end = has(bytes, offset + 4, "IEND")};
}

bool png_chunks_are_whole(const std::vector<uint8_t>& bytes) {
    for (auto chunk = png_chunk_at(bytes, kPngFirstChunk); chunk; chunk = png_chunk_at(bytes, chunk->end)) {
        if (chunk->is_end) return true;
    }
    return false;
}

std::optional<PictureSize> png_size(const std::vector<uint8_t>& bytes) {
    // The signature, the chunk's length and type, its data and its checksum.
    if (bytes.size() < kSignature.size() + 8 + kHeaderLength + 4) return {};
    // A declared width or height of zero passes here, so callers must test for it.
    if (!has(bytes, 0, kSignature) || big_endian(bytes, 8) != kHeaderLength || !has(bytes, 12, "IHDR")) return {};
    return PictureSize{big_endian(bytes, 16), big_endian(bytes, 20)};
}

}  // namespace vorlane
