#pragma once

#include <cstddef>

namespace vorlane {

/// The most nodes along an axis of a LUT read from a file. A cube of 256 takes 268 MB of floats.
inline constexpr size_t kLargestLutSize = 256;

/// The side of the square picture of the largest LUT: a row of 16 tiles of 256 x 256 nodes, one tile for each blue
/// node, and 16 such rows.
inline constexpr size_t kLargestLutSide = 16 * kLargestLutSize;
static_assert(16 * 16 == kLargestLutSize, "a square picture holds a LUT whose size is a square");

/// The most bytes of a PNG file of the largest LUT, as a writer makes it plainly: 16-bit RGBA rows behind a filter byte
/// each, left uncompressed in stored deflate blocks of 65,535 bytes (5 bytes of header each) within the zlib stream's
/// 6 bytes, in image chunks of at least 8 KiB with 12 bytes of framing each, the signature, the header and end chunks,
/// and room for ancillary chunks such as a colour profile or text: 135 MB.
inline constexpr size_t kLargestLutPicture = [] {
    constexpr size_t kRows = kLargestLutSide * (1 + kLargestLutSide * 8);
    constexpr size_t kStoredBlock = 65'535, kZlib = kRows + 5 * ((kRows + kStoredBlock - 1) / kStoredBlock) + 6;
    constexpr size_t kImageChunk = 8192, kFraming = 12 * ((kZlib + kImageChunk - 1) / kImageChunk);
    constexpr size_t kSignatureHeaderAndEnd = 8 + 25 + 12, kAncillaryChunks = size_t{1} << 20;
    return kZlib + kFraming + kSignatureHeaderAndEnd + kAncillaryChunks;
}();

}  // namespace vorlane
